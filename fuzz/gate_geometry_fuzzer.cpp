// The track map's reading of entry lines, fed arbitrary bytes. The whole input is one entry
// line; its first five pieces at '|' are also the fields that the next gate is read from.
// - a gate comes back only with all four coordinates on the map, 0 to 256;
// - the drawn line starts at the left post and ends on the map, on the way from the left post
//   towards the right post or one of its images 256 cells off;
// - a text that the map takes for no number parses to 0;
// - the next gate, when there is one, is a gate the map can draw.

#include "core/numbers.h"
#include "fuzz_check.h"
#include "map/gate_geometry.h"
#include "map/next_gate.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace {

using namespace orvanel;

bool onMap(MapPoint p)
{
    return p.x >= 0 && p.x <= mapSize && p.y >= 0 && p.y <= mapSize;
}

void checkGate(const GateGeometry &gate)
{
    FUZZ_CHECK(onMap(gate.left) && onMap(gate.right), "posts (%g, %g) (%g, %g)", gate.left.x,
        gate.left.y, gate.right.x, gate.right.y);
    FUZZ_CHECK(onMap(gate.lineEnd), "line end (%g, %g)", gate.lineEnd.x, gate.lineEnd.y);
    if (!gate.wrapped) {
        FUZZ_CHECK(gate.lineEnd == gate.right, "an unwrapped line ends at the right post");
        return;
    }
    // Each axis of the line's end lies between the left post and the right post or one of its
    // images 256 cells off, on the same side of the left post.
    for (const auto [from, post, end] : { std::array { gate.left.x, gate.right.x, gate.lineEnd.x },
             std::array { gate.left.y, gate.right.y, gate.lineEnd.y } }) {
        bool between = false;
        for (const double image : { post - mapSize, post, post + mapSize }) {
            const double lo = std::fmin(from, image) - 1e-9;
            const double hi = std::fmax(from, image) + 1e-9;
            between = between || (end >= lo && end <= hi);
        }
        FUZZ_CHECK(between, "line end %g is off the way from %g towards %g", end, from, post);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);

    if (const std::optional<GateGeometry> gate = gateFromEntry(text))
        checkGate(*gate);

    if (!startsWithNumber(text))
        FUZZ_CHECK(parseNumber(text) == 0, "no number, yet it parses to %g", parseNumber(text));

    std::array<std::string_view, 5> fields {};
    std::string_view rest = text;
    for (std::string_view &field : fields) {
        const std::size_t bar = rest.find('|');
        field = rest.substr(0, bar);
        rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
    }
    if (const auto next = nextGate({ fields[0], fields[1], fields[2], fields[3], fields[4] }))
        checkGate(*next);
    return 0;
}
