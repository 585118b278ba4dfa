#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include "backend/BackendServer.h"
#include "backend/Json.h"

namespace benchkit {

// The shipped content in a folder of the benchmark's own, with a billion of each named currency to start
// with: enough for every purchase or fee of a run. Removed afterwards; `root` is empty when it could not be
// made.
struct RichContent {
    std::filesystem::path root;

    explicit RichContent(std::initializer_list<const char*> codes) {
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / "courtrover-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) return;
        root = pattern;
        fs::copy(courtrover::backend::BackendServer::DefaultDataDirectory(), root,
                 fs::copy_options::recursive);
        std::ifstream in(root / "currencies.json");
        courtrover::backend::Json currencies = courtrover::backend::Json::parse(in);
        for (courtrover::backend::Json& currency : currencies["Currencies"])
            for (const char* code : codes)
                if (currency["Code"] == code) currency["StartAmount"] = 1'000'000'000;
        std::ofstream(root / "currencies.json", std::ios::trunc) << currencies.dump();
    }
    ~RichContent() {
        std::error_code ignored;
        if (!root.empty()) std::filesystem::remove_all(root, ignored);
    }
    RichContent(const RichContent&) = delete;
    RichContent& operator=(const RichContent&) = delete;
};

}  // namespace benchkit
