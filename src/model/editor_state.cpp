#include "editor_state.h"

namespace orvanel {

void chkPrnt(EditorState &state)
{
    state.chkCount.write(std::to_string(state.RaceCount) + " " + std::to_string(state.OtherCount));
}

} // namespace orvanel
