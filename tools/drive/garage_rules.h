#pragma once

namespace drive {

/// Throws Failure when gold or diamonds are negative, a space holds two pieces, or a piece stands
/// on a space that does not list it. Does nothing until the board has started.
void CheckGarageRules();

}  // namespace drive
