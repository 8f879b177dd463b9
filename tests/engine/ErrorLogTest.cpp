#include <gtest/gtest.h>

#include <string>

#include "platform/ErrorLog.h"

using platform::ErrorLog;

TEST(ErrorLog, a_log_written_for_hours_keeps_only_its_recent_lines) {
    ErrorLog log;
    log.SetEcho(false);
    log.Write("the first line");
    const size_t mark = log.written();
    // Every load of the gameplay scene writes a few lines; a long session writes many thousands.
    constexpr size_t kLines = 20 * ErrorLog::kKeptLines;
    for (size_t i = 0; i < kLines; ++i) log.Write("line " + std::to_string(i));
    EXPECT_EQ(log.written(), kLines + 1);
    EXPECT_LE(log.Lines().size(), 2 * ErrorLog::kKeptLines);
    EXPECT_GE(log.Lines().size(), ErrorLog::kKeptLines);
    EXPECT_EQ(log.Lines().back(), "line " + std::to_string(kLines - 1));
    // What a script asks of the lines since it began still finds the recent ones.
    EXPECT_TRUE(log.HasLineSince(mark, "line " + std::to_string(kLines - 1)));
    EXPECT_FALSE(log.HasLineSince(mark, "the first line"));
    EXPECT_FALSE(log.HasLineSince(log.written(), "line " + std::to_string(kLines - 1)));
    log.Write("the last line");
    EXPECT_TRUE(log.HasLineSince(log.written() - 1, "the last line"));
}
