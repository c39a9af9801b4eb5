#include <gtest/gtest.h>

#include "platform/services/Log.h"

namespace swish {
namespace {

TEST(Log, WritesEveryLineToEachAttachedSinkOnce) {
  Log log;
  MemoryLogSink first;
  MemoryLogSink second;
  log.AddSink(first);
  log.AddSink(first);  // attaching twice still writes once
  log.AddSink(second);
  log.Info("circlecollided");
  log.RemoveSink(second);
  log.Error("skinids is not a Int32 array");

  ASSERT_EQ(first.lines.size(), 2u);
  EXPECT_EQ(first.lines[0].level, LogLevel::Info);
  EXPECT_EQ(first.lines[1].level, LogLevel::Error);
  EXPECT_TRUE(first.Contains("skinids is not a Int32 array"));
  ASSERT_EQ(second.lines.size(), 1u);
  EXPECT_EQ(second.lines[0].text, "circlecollided");
}

TEST(Log, StandardErrorSinkAndReportsWithoutALogMarkTheLevel) {
  ::testing::internal::CaptureStderr();
  StderrLogSink sink;
  sink.Write(LogLevel::Info, "knife skin id 3");
  ReportError(nullptr, "settings store: gone");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "[info] knife skin id 3\n[error] settings store: gone\n");
}

}  // namespace
}  // namespace swish
