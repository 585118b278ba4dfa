#pragma once

#include <string>
#include <vector>

namespace engine {

// The system clipboard of the running engine, a per-run service. Headless there is no system clipboard, so
// it keeps the text itself and remembers every text it was given.
class Clipboard {
public:
    static Clipboard& Current();

    void SetText(std::string text);
    // The last text put on the clipboard; empty before the first.
    const std::string& Text() const { return text_; }
    // Every text put on the clipboard, oldest first.
    const std::vector<std::string>& History() const { return history_; }

private:
    std::string text_;
    std::vector<std::string> history_;
};

}  // namespace engine
