/*
 * Checks that a log passes its lines to the attached sinks, and that the standard error sink
 * filters and marks them by level.
 */
#include <gtest/gtest.h>

#include "platform/services/Log.h"

namespace swish {
namespace {

TEST(Log, WritesEveryLineOfEveryLevelToEachAttachedSinkOnce) {
  Log log;
  MemoryLogSink first;
  MemoryLogSink second;
  log.AddSink(first);
  log.AddSink(first);  // attaching twice still writes once
  log.AddSink(second);
  log.Debug("circlecollided");
  // Detached after one line, so second keeps that line and gets neither the warning nor the error.
  log.RemoveSink(second);
  log.Warning("audio: no sound output");
  log.Error("skinids is not a Int32 array");

  ASSERT_EQ(first.lines.size(), 3u);
  EXPECT_EQ(first.lines[0].level, LogLevel::Debug);
  EXPECT_EQ(first.lines[1].level, LogLevel::Warning);
  EXPECT_EQ(first.lines[2].level, LogLevel::Error);
  EXPECT_TRUE(first.Contains("skinids is not a Int32 array"));
  ASSERT_EQ(second.lines.size(), 1u);
  EXPECT_EQ(second.lines[0].text, "circlecollided");
}

TEST(Log, StandardErrorShowsDebugLinesOnlyWhenAskedAndMarksEachLevel) {
  Log log;
  StderrLogSink sink;
  log.AddSink(sink);
  ::testing::internal::CaptureStderr();
  log.Debug("circlecollided");
  log.Info("audio: no music");
  log.Warning("audio: no sound output");
  // With no log given, the error still reaches standard error, with the same mark the sink uses.
  ReportError(nullptr, "settings store: gone");
  // Affects later lines only: the debug line logged earlier is not shown after all.
  sink.ShowDebugLines(true);
  log.Debug("knife skin id3");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "[info] audio: no music\n[warning] audio: no sound output\n"
            "[error] settings store: gone\n[debug] knife skin id3\n");
}

}  // namespace
}  // namespace swish
