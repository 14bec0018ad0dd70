/*
 * Checks the note parser on a short phrase, then mixes the real scores and measures the samples.
 * The limits concern loudness, silence at the ends and a seamless music loop, with full scale at
 * 1.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "sound/Mixer.h"

namespace Boltrix3D::Synth {
namespace {

const std::filesystem::path kScores = SCORE_DIR;

Score Load(const std::string& name) { return LoadScore(kScores / "instruments/band.json", kScores / (name + ".json")); }

// The furthest swing from zero in either direction. The signal must not be empty.
float Peak(const Signal& signal) { return std::max(std::ranges::max(signal), -std::ranges::min(signal)); }

TEST(Notation, ReadsChordsHoldsRestsAndSoftNotes) {
  // Each token is one step and the bar line is none. The dash after C4+f#4 holds both notes to a
  // length of 3, while the one after the rest holds nothing. The small f makes its note soft.
  const Phrase phrase = ParsePhrase("A4 . - | C4+f#4 - -");
  EXPECT_EQ(phrase.steps, 6);
  EXPECT_THAT(phrase.notes, testing::ElementsAre(Note{0, 1, 69}, Note{3, 3, 60}, Note{3, 3, 66, true}));
  for (const char* typo : {"H4", "C", "C44", "_4", "C4++E4"}) EXPECT_ANY_THROW(ParsePhrase(typo)) << typo;
}

TEST(SoundEffects, StartAndEndInSilenceAndLeaveRoomForTheMusic) {
  // Turns decibels into amplitude: -20 dB gives 0.1.
  const double musicPeak = std::pow(10, Load("Music").peakDb / 20);
  for (const auto& entry : std::filesystem::directory_iterator(kScores)) {
    const std::string name = entry.path().stem();
    if (entry.is_directory() || name == "Music") continue;
    SCOPED_TRACE(name);
    for (const Signal& channel : Mix(Load(name))) {
      // Assumes the worst case, in which both peaks fall on the same sample.
      EXPECT_LT(Peak(channel) + musicPeak, 1);
      EXPECT_NEAR(channel.front(), 0, 1e-4);
      EXPECT_NEAR(channel.back(), 0, 1e-4);
    }
  }
}

TEST(SoundEffects, TenRewardsInARowDoNotClipAtAnySpacing) {
  const Signal coin = Mix(Load("CollectReward"))[0];
  // Tries each whole number of samples between 10 and 17 ms, since a shift of one sample changes
  // which waves add up.
  for (std::size_t gap = ToSamples(0.010); gap <= ToSamples(0.017); ++gap) {
    // The tenth copy starts at 9 * gap, so this length holds it to its end.
    Signal sum(coin.size() + 9 * gap);
    for (std::size_t copy = 0; copy < 10; ++copy) {
      for (std::size_t i = 0; i < coin.size(); ++i) sum[copy * gap + i] += coin[i];
    }
    ASSERT_LT(Peak(sum), 1) << gap << " samples apart";
  }
}

TEST(Music, LoopsAsIfItWerePlayedOn) {
  const Score once = Load("Music");
  Score twice = once;
  twice.seconds *= 2;
  // Walks the tracks of the single score, as adding to the list being walked would invalidate the
  // loop. Each copy starts one full length later.
  for (Track track : once.tracks) {
    track.start += once.seconds;
    twice.tracks.push_back(track);
  }

  const Signal loop = Mix(once)[0];
  Signal error = Mix(twice)[0];
  // Subtracts the loop, repeated end to end, from the double-length mix. Little remains only if a
  // sound that rings past the loop's end is also heard at its start.
  for (std::size_t i = 0; i < error.size(); ++i) error[i] -= loop[i % loop.size()];
  EXPECT_LT(Peak(error), 0.01);
}

}  // namespace
}  // namespace Boltrix3D::Synth
