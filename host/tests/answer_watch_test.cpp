/*
 * Drives an AnswerWatch tick by tick, with no clock or page, and checks the step each tick
 * returns. A test takes the question number after an ask and hands it back through answered(), so
 * the order of ticks and answers is the whole input.
 */
#include "shell/answer_watch.h"

#include <gtest/gtest.h>

namespace vantorell::shell {
namespace {

using Step = AnswerWatch::Step;

TEST(AnswerWatch, APageThatAnswersIsAskedAgainAndNeverGivenUp) {
  AnswerWatch watch(3);
  for (int round = 0; round < 10; ++round) {
    ASSERT_EQ(watch.tick(), Step::ask);
    // Slow, but within the bound.
    ASSERT_EQ(watch.tick(), Step::wait);
    ASSERT_EQ(watch.tick(), Step::wait);
    watch.answered(watch.question());
  }
}

// With a bound of 3, the ticks after the second ask give wait, wait, stopped: the third tick
// without a valid answer gives up. An answer carrying the first question's number must not restart
// that count.
TEST(AnswerWatch, AQuestionOpenForTheBoundGivesThePageUp) {
  AnswerWatch watch(3);
  ASSERT_EQ(watch.tick(), Step::ask);
  const auto first = watch.question();
  watch.answered(first);
  ASSERT_EQ(watch.tick(), Step::ask);
  // The answer to the question before counts for nothing.
  watch.answered(first);
  EXPECT_EQ(watch.tick(), Step::wait);
  EXPECT_EQ(watch.tick(), Step::wait);
  EXPECT_EQ(watch.tick(), Step::stopped);
}

TEST(AnswerWatch, OnlyOneQuestionIsOpenAtATime) {
  AnswerWatch watch(100);
  ASSERT_EQ(watch.tick(), Step::ask);
  const auto asked = watch.question();
  for (int i = 0; i < 50; ++i) ASSERT_EQ(watch.tick(), Step::wait);
  EXPECT_EQ(watch.question(), asked);
  watch.answered(asked);
  EXPECT_EQ(watch.tick(), Step::ask);
  EXPECT_NE(watch.question(), asked);
}

// Two waits are already counted when the pause begins. Had the count been kept, line one after it
// would be stopped; instead it takes three fresh ticks.
TEST(AnswerWatch, WhileThePageWaitsOnAPersonNothingCountsAndTheBoundStartsAgainAfter) {
  AnswerWatch watch(3);
  ASSERT_EQ(watch.tick(), Step::ask);
  ASSERT_EQ(watch.tick(), Step::wait);
  ASSERT_EQ(watch.tick(), Step::wait);
  // One tick short of the bound, a dialog opens and stays far longer.
  for (int i = 0; i < 100; ++i) ASSERT_EQ(watch.tick(true), Step::wait);
  EXPECT_EQ(watch.tick(), Step::wait);
  EXPECT_EQ(watch.tick(), Step::wait);
  EXPECT_EQ(watch.tick(), Step::stopped);
}

TEST(AnswerWatch, NothingIsAskedWhileThePageWaitsOnAPerson) {
  AnswerWatch watch(3);
  for (int i = 0; i < 10; ++i) ASSERT_EQ(watch.tick(true), Step::wait);
  // The number stays 0 until the first ask, so paused ticks use up no question.
  EXPECT_EQ(watch.question(), 0u);
  EXPECT_EQ(watch.tick(), Step::ask);
  watch.answered(watch.question());
  EXPECT_EQ(watch.tick(), Step::ask);
}

}  // namespace
}  // namespace vantorell::shell
