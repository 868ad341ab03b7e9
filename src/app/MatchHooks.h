#pragma once

/// Fills in what the two matches ask of the folders above them: the tutorial's lessons, the drop to the login, and
/// the developer tools' parts of a networked match.
void FillMatchHooks();
