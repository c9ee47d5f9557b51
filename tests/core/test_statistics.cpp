#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/statistics.h"
#include "tests/support/scripted_boxes.h"

namespace {

Statistics_Values Series(const std::vector<float>& v) {
    Statistics_Values s(0.0f);
    for (size_t i = 0; i < v.size(); ++i) s[int64_t(i) + 1] = v[i];
    return s;
}

TEST(Statistics, MeanStdDevAndRelativeError) {
    const struct {
        std::vector<float> values;
        double mean, stddev, relerr;
    } cases[] = {
        {{1, 2, 3, 4}, 2.5, std::sqrt(1.25), std::sqrt(1.25) / (2 * 2.5) * 100},
        {{7}, 7, 0, 0},
        {{-1, 1}, 0, 1, -999.999},  // mean 0
        {{5, 5, 5}, 5, 0, 0},
    };
    for (const auto& c : cases) {
        double m, s, r;
        Statistics_MeanStdDev(int32_t(c.values.size()), Series(c.values), m, s, r);
        EXPECT_NEAR(m, c.mean, 1e-9);
        EXPECT_NEAR(s, c.stddev, 1e-6);
        EXPECT_NEAR(r, c.relerr, 1e-4);
    }
}

TEST(Statistics, OutOfRangeCountsSayHowAndGiveMissing) {
    const Statistics_Values s = Series({1, 2});
    const struct {
        int32_t n;
        const char* text;
    } cases[] = {{0, "N < 1"}, {-3, "N < 1"}, {10001, "N > N(max) = 10000"}};
    for (const auto& c : cases) {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Problem, c.text);
        double m = 0, d = 0, r = 0;
        Statistics_MeanStdDev(c.n, s, m, d, r);
        EXPECT_EQ(m, -999.999);
        EXPECT_EQ(d, -999.999);
        EXPECT_EQ(r, -999.999);
    }
}

TEST(Statistics, MeanChangeOfMovingWindows) {
    double change = 0, mean = 0;
    Statistics_MeanChange(4, Series({1, 2, 3, 4}), 3, 2, change, mean);
    EXPECT_EQ(change, 999.999);
    EXPECT_EQ(mean, -999.999);
    Statistics_MeanChange(5, Series({1, 2, 3, 4, 5}), 3, 2, change, mean);
    EXPECT_DOUBLE_EQ(mean, 4.0);                      // mean of 3, 4, 5
    EXPECT_DOUBLE_EQ(change, (4.0 - 2.0) / 2.0 * 100);  // against 1, 2, 3
    Statistics_MeanChange(4, Series({-1, 1, 2, 2}), 2, 2, change, mean);
    EXPECT_EQ(change, 999.999);  // the earlier mean is 0: not converged
    EXPECT_DOUBLE_EQ(mean, 2.0);
    Statistics_MeanChange(3, Series({1, 2, 3}), 0, 1, change, mean);
    EXPECT_EQ(mean, -999.999);
}

TEST(Statistics, AllValidFindsMissingValuesWithinATolerance) {
    EXPECT_TRUE(Statistics_AllValid(Series({}), 0));
    EXPECT_TRUE(Statistics_AllValid(Series({1, 2}), 2));
    EXPECT_FALSE(Statistics_AllValid(Series({1, -999.9995f}), 2));
    EXPECT_TRUE(Statistics_AllValid(Series({1, 2, -999.999f}), 2));  // beyond n
    EXPECT_TRUE(Statistics_AllValid(Series({-999.99f}), 1));
}

}  // namespace
