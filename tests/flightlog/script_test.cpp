// The script writer against the reader: what one writes, the other reads back.
#include <gtest/gtest.h>

#include "flightlog/script.h"

namespace airlark {
namespace {

TEST(ScriptWriter, EveryKindOfLineReadsBackAsWritten)
{
    const ScriptEvent events[] = {
        {0, 0, ControlKind::Button, 1},
        {0, -50, ControlKind::ScrollBar, 5},
        {7, 1, ControlKind::CheckBox, 4},
        {7, 0, ControlKind::CheckBox, 2},
        {12, 0, ControlKind::RadioButton, 1},
        {13, 0, ControlKind::Pause, 0},
        {13, 0, ControlKind::StartTrimmed, 0},
        {99999999999, 4000, ControlKind::ScrollBar, 21},
        {99999999999, 0, ControlKind::Button, 13},
    };
    std::string text;
    for (const ScriptEvent& e : events) AppendEvent(text, e);
    EXPECT_EQ(text.substr(0, 33), "0 Button1\n0 ScrollBar5 -50\n7 Chec");

    std::vector<ScriptEvent> read;
    const auto error = ReadScript(text, read);
    ASSERT_FALSE(error) << error->line << ": " << error->message;
    ASSERT_EQ(read.size(), std::size(events));
    for (std::size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(read[i].tick, events[i].tick);
        EXPECT_EQ(read[i].kind, events[i].kind);
        EXPECT_EQ(read[i].number, events[i].number);
        EXPECT_EQ(read[i].value, events[i].value);
    }
}

TEST(ScriptReader, TextFaultsNameTheirLine)
{
    std::vector<ScriptEvent> events;
    const auto error = ReadScript("# header\n0 Button1\n\n3 ScrollBar5 x\n", events);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->line, 4);
    EXPECT_NE(error->message.find("malformed value"), std::string::npos);
    // Without a final newline the last line still counts.
    events.clear();
    EXPECT_FALSE(ReadScript("0 Button1\n5 Button2", events));
    EXPECT_EQ(events.size(), 2u);
}

}  // namespace
}  // namespace airlark
