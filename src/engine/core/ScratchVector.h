#pragma once

#include <utility>
#include <vector>

namespace engine {

// Storage for a list that a frame builds and drops again (a copy of a list to walk while it may change, the
// hits of a query), kept from one use to the next so that the list allocates only while it grows. Borrow()
// hands out the kept storage emptied; a borrow while another is out (a call nested in the walk) gets storage
// of its own, and the larger one is kept when both are back.
template <class T>
class ScratchVector {
public:
    class Lease {
    public:
        explicit Lease(ScratchVector& owner) : owner_(owner), items_(std::move(owner.kept_)) {
            owner.kept_ = {};
            items_.clear();
        }
        Lease(ScratchVector& owner, const std::vector<T>& list) : Lease(owner) {
            items_.assign(list.begin(), list.end());
        }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        // The items go at once; their storage stays.
        ~Lease() {
            items_.clear();
            if (items_.capacity() > owner_.kept_.capacity()) owner_.kept_ = std::move(items_);
        }
        std::vector<T>& operator*() { return items_; }
        std::vector<T>* operator->() { return &items_; }
        auto begin() { return items_.begin(); }
        auto end() { return items_.end(); }

    private:
        ScratchVector& owner_;
        std::vector<T> items_;
    };

    Lease Borrow() { return Lease(*this); }
    // A lease holding a copy of the list.
    Lease Copy(const std::vector<T>& list) { return Lease(*this, list); }

private:
    std::vector<T> kept_;
};

}  // namespace engine
