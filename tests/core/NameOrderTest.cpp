/*
 * Checks SortNamesIgnoringCase, which sorts a list in place alphabetically without regard to
 * letter case. Names that differ only in case are ordered capitals first. Comparing without case,
 * "ann.tdp" and "anna.tdp" first differ at '.' against 'a', and '.' comes first. An empty list
 * stays empty.
 */
#include "core/NameOrder.h"

#include <gtest/gtest.h>

namespace {

struct NameOrderCase {
    const char* name;
    QStringList given;
    QStringList expected;
};

class NameOrderTest : public testing::TestWithParam<NameOrderCase> {};

// The parameter is copied because the sort changes the list it is given.
TEST_P(NameOrderTest, SortsAlphabeticallyWhateverTheCase) {
    QStringList names = GetParam().given;
    SortNamesIgnoringCase(names);
    EXPECT_EQ(names, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, NameOrderTest,
    testing::Values(NameOrderCase{"LowerCaseAmongCapitals",
                                  {QStringLiteral("Zoe"), QStringLiteral("anna"), QStringLiteral("Bob")},
                                  {QStringLiteral("anna"), QStringLiteral("Bob"), QStringLiteral("Zoe")}},
                    NameOrderCase{"CaseOnlyDifferencesCapitalFirst",
                                  {QStringLiteral("bob"), QStringLiteral("BOB"), QStringLiteral("Bob")},
                                  {QStringLiteral("BOB"), QStringLiteral("Bob"), QStringLiteral("bob")}},
                    NameOrderCase{"PrefixBeforeLongerName",
                                  {QStringLiteral("Anna.tdp"), QStringLiteral("ANN.tdp")},
                                  {QStringLiteral("ANN.tdp"), QStringLiteral("Anna.tdp")}},
                    NameOrderCase{"Empty", {}, {}}),
    [](const testing::TestParamInfo<NameOrderCase>& info) { return std::string(info.param.name); });

} // namespace
