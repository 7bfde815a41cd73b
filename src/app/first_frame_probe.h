#pragma once

// Start-up figures for the benchmark: with ZEL_FIRST_FRAME_PROBE set to a number of milliseconds,
// a program that arms the probe prints "first-frame cpu-ms=C wall-ms=W" as soon as its window has
// painted once, then, that many milliseconds later, "idle cpu-ms=C wall-ms=W rss-kb=N" and ends.
// The idle figures are taken where the program last settled: the last time its event loop went
// to wait before a stretch, to the end, in which it used less than 2 ms of processor time. Wall
// times count from ZEL_PROBE_START_NS, the monotonic clock when the benchmark started the program
// (-1 without it). Without ZEL_FIRST_FRAME_PROBE it does nothing, so the shipped designer pays
// nothing for it.

class QWidget;

namespace zel {

void ArmFirstFrameProbe(QWidget& window);

} // namespace zel
