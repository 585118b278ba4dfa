#pragma once

#include <gtest/gtest.h>

#include <string>

namespace testkit {

// Names the cases of a table-driven test "Case0", "Case1", … so that test names stay short and the same from
// run to run (gtest otherwise prints the bytes of the case, pointers included):
//     INSTANTIATE_TEST_SUITE_P(Table, MyTest, testing::ValuesIn(kCases), testkit::CaseIndex());
struct CaseIndex {
    template <class Param>
    std::string operator()(const testing::TestParamInfo<Param>& info) const {
        return "Case" + std::to_string(info.index);
    }
};

// Names the cases by their own `name` member (letters and digits only, as gtest wants them).
struct CaseName {
    template <class Param>
    std::string operator()(const testing::TestParamInfo<Param>& info) const {
        return info.param.name;
    }
};

}  // namespace testkit
