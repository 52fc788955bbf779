// Faults that the fuzz targets found, each pinned by a plain test.

#include "core/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace orvanel {
namespace {

// A number beyond the double range gives infinity when it is too large and 0 when it is too
// small, whatever the sign of its exponent: the digits before the exponent count as well.
TEST(LeadingNumberParse, ReadsNumbersBeyondTheDoubleRangeByTheirMagnitude)
{
    const std::string zeros(400, '0');
    const double inf = INFINITY;
    const struct
    {
        std::string text;
        double expected;
    } cases[] = {
        { "0." + zeros + "1", 0.0 },
        { "-0." + zeros + "1", -0.0 },
        { "." + zeros + "5E+10", 0.0 },
        { "1" + zeros + "E-5", inf },
        { "-1" + zeros + "E-5", -inf },
        { "1" + zeros + "E-400", 1.0 },
        { "1E400", inf },
        { "1E-400", 0.0 },
        { "0.001E-999999999999999", 0.0 },
        { "12E99999999999999999999", inf },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.size() > 40
                ? c.text.substr(0, 20) + "..." + c.text.substr(c.text.size() - 12)
                : c.text);
        const double value = parseNumber(c.text);
        EXPECT_EQ(value, c.expected);
        EXPECT_EQ(std::signbit(value), std::signbit(c.expected));
    }
}

} // namespace
} // namespace orvanel
