// The common-controls library's window classes (track bar, tooltip) are
// registered once per process before the first of them is created.
#pragma once

void EnsureCommonControls();
