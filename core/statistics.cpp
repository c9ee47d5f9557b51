/*
 * Works on the first n entries of a caller's 1-based series and keeps no state between calls. An
 * unusable n yields marker values instead of an exception: silently in the moving-average check,
 * with a message box in the mean and deviation.
 */
#include "core/statistics.h"

#include <cmath>

#include "core/missing_values.h"
#include "core/tools_message.h"

namespace {

constexpr double kChangeNotConverged = 999.999;

double Mean_Of(const Statistics_Values& v, int32_t from, int32_t to) {
    double sum = 0;
    for (int32_t i = from; i <= to; ++i) sum += v[i];
    return sum / double(to - from + 1);
}

}  // namespace

void Statistics_MeanChange(int32_t n, const Statistics_Values& values, int32_t w, int32_t shift,
                           double& change_percent, double& mean) {
    // w < 1 or n beyond the series would address values that are not there.
    if (w < 1 || shift < 0 || n < w + shift || n > Statistics_N_max) {
        mean = MissingValue;
        change_percent = kChangeNotConverged;
        return;
    }
    const double m1 = Mean_Of(values, n - w + 1, n);
    const double m2 = Mean_Of(values, n - w + 1 - shift, n - shift);
    mean = m1;
    change_percent = (m2 == 0.0) ? kChangeNotConverged : std::fabs((m1 - m2) / m2) * 100.0;
}

void Statistics_MeanStdDev(int32_t n, const Statistics_Values& values, double& mean, double& stddev,
                           double& relerr_percent) {
    if (n <= 0) {
        Message_Problem_EN_DE("Error in statistics. N < 1", "Fehler in statistischer Berechnung. N < 1");
        mean = stddev = relerr_percent = MissingValue;
        return;
    }
    if (n > Statistics_N_max) {
        const std::string max = std::to_string(Statistics_N_max);
        Message_Problem_EN_DE("Error in statistics. N > N(max) = " + max,
                              "Fehler in statistischer Berechnung. N > N(max) = " + max);
        mean = stddev = relerr_percent = MissingValue;
        return;
    }
    if (n == 1) {
        mean = values[1];
        stddev = relerr_percent = 0;
        return;
    }
    long double sum = 0, sum2 = 0;
    for (int32_t i = 1; i <= n; ++i) {
        sum += values[i];
        sum2 += (long double)values[i] * values[i];
    }
    const long double m = sum / n;
    mean = double(m);
    // Rounding can leave the difference slightly negative for nearly equal values; fabs keeps the
    // root from giving NaN. Values 1 and 3 give sqrt(5 - 4) = 1.
    stddev = double(std::sqrt(std::fabs(sum2 / n - m * m)));
    relerr_percent = (mean != 0.0) ? std::fabs(stddev / (std::sqrt(double(n)) * mean)) * 100.0 : MissingValue;
}

bool Statistics_AllValid(const Statistics_Values& values, int32_t n) {
    if (n < 1) return true;
    // A larger n is cut to the array's bound, since an index beyond it throws.
    const int32_t last = n > Statistics_N_max ? Statistics_N_max : n;
    // The tolerance is needed because -999.999 stored as float differs slightly from the double
    // constant.
    for (int32_t i = 1; i <= last; ++i)
        if (std::fabs(double(values[i]) - MissingValue) <= 0.001) return false;
    return true;
}
