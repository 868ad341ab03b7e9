#pragma once

/// Fills in what the two matches ask of the folders above them: the tutorial's lessons and the drop to the login.
void FillMatchHooks();
