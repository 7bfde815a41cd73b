#pragma once

// Start-up figures for the benchmark: with ZEL_FIRST_FRAME_PROBE set to a number of milliseconds,
// a program that arms the probe prints "first-frame" on standard output as soon as its window has
// painted once, then, that many milliseconds later, "idle rss-kb=N" and ends. Without the variable
// it does nothing, so the shipped designer pays nothing for it.

class QWidget;

namespace zel {

void ArmFirstFrameProbe(QWidget& window);

} // namespace zel
