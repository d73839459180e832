// The choice of renderer from its option and the GL renderer's name, and the
// pace report of --stats measured on the headless platform's clock.
#include "platform/renderer_choice.h"
#include "play_scene.h"

namespace quorbital::testing {
namespace {

constexpr int64_t kMs = 1000000;  // clock counts of the headless platform

TEST(RendererChoiceTest, OptionValues) {
    const struct {
        const char* text;
        bool valid;
        RendererChoice choice;
    } cases[] = {
        {"auto", true, RendererChoice::Auto},
        {"accelerated", true, RendererChoice::Accelerated},
        {"software", true, RendererChoice::Software},
        {"Software", false, RendererChoice::Auto},
        {"", false, RendererChoice::Auto},
        {"opengl", false, RendererChoice::Auto},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        RendererChoice choice = RendererChoice::Auto;
        EXPECT_EQ(ParseRendererChoice(c.text, choice), c.valid);
        EXPECT_EQ(choice, c.choice);
    }
}

TEST(RendererChoiceTest, RasterisersOnTheProcessorAreKnownByName) {
    const struct {
        const char* name;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer (swrast)", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
        {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49)", false},
        {"", false},
        {nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name ? c.name : "no name");
        EXPECT_EQ(IsSoftwareRasteriser(c.name), c.software);
    }
}

TEST(DurationHistogramTest, PercentilesAndMaximum) {
    DurationHistogram h;
    EXPECT_EQ(h.Percentile(0.5), 0);
    for (int i = 1; i <= 100; ++i) h.Add(i * 1000);  // 1 ms .. 100 ms
    h.Add(400000);                                    // beyond the last bin, still the exact maximum
    EXPECT_EQ(h.Count(), 101);
    EXPECT_EQ(h.Percentile(0.5), 51000);
    EXPECT_EQ(h.Percentile(0.99), 100000);
    EXPECT_EQ(h.Max(), 400000);
    EXPECT_EQ(h.Percentile(1.0), 400000);
}

// A game played with --stats on a screen that takes 3 ms per frame: every
// period is the 12 ms wait, every present 3 ms, and the headless game's own
// work takes no time at all.
class PaceReportTest : public PlayTest {};

TEST_F(PaceReportTest, PlayTicksAreMeasuredWithoutThePause) {
    StartPlay();
    PaceStats stats(platform.ClockFrequency());
    platform.SetPaceStats(&stats);
    platform.presentCost = 3 * kMs;
    Tick(50);
    // A paused tick holds many frames; it and the tick after it are no
    // measure of the pace.
    CountingPump pump(*form);
    pump.pressAtPass = 20;  // the player resumes
    pump.keyToPress = kKeySpace;
    form->eventPump = &pump;
    form->paused = kTrue;
    Tick();
    ASSERT_EQ(form->paused, kFalse);
    form->eventPump = nullptr;
    Tick(10);
    platform.SetPaceStats(nullptr);

    EXPECT_EQ(stats.Ticks(), 61);
    EXPECT_EQ(stats.Period().Count(), 49 + 9);
    EXPECT_EQ(stats.Period().Max(), 12000);
    EXPECT_EQ(stats.Period().Percentile(0.5), 12000);
    EXPECT_EQ(stats.Present().Count(), 50 + 1 + 20 + 10);
    EXPECT_EQ(stats.Present().Max(), 3000);
    EXPECT_EQ(stats.Work().Count(), 60);
    EXPECT_EQ(stats.Work().Max(), 0);
    const std::string report = stats.Report("renderer test");
    EXPECT_NE(report.find("61 ticks; tick period median 12.00 ms, p99 12.00 ms, max 12.00 ms; present median 3.00 ms"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("% of a core); renderer test"), std::string::npos) << report;
}

}  // namespace
}  // namespace quorbital::testing
