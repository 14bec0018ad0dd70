/*
 * Turns two JSON files, a band of named instruments and a score, into one Score. LoadScore parses
 * both and passes every track with the whole band to ReadTrack, which looks up its instrument by
 * name. Keys read with at() must be present or it throws, while those read with value() fall back
 * to a default.
 */
#include "sound/Score.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace Boltrix3D::Synth {

using Json = nlohmann::json;

// The JSON library finds this by argument-dependent lookup, which does not search an unnamed
// namespace, hence static out here.
static void from_json(const Json& json, Mode& mode) { mode = {json.at(0), json.at(1), json.at(2)}; }

namespace {

Instrument ReadInstrument(const Json& json) {
  const Instrument plain;
  return {.tones = json.value("tones", plain.tones),
          .noises = json.value("noises", plain.noises),
          .attack = json.value("attack", plain.attack),
          .release = json.value("release", plain.release),
          .bend = json.value("bend", plain.bend),
          .bendTime = json.value("bendTime", plain.bendTime),
          .tremolo = json.value("tremolo", plain.tremolo),
          .tremoloRate = json.value("tremoloRate", plain.tremoloRate)};
}

Track ReadTrack(const Json& json, const Json& instruments) {
  std::string notes;
  // The space keeps the last note of one line apart from the first of the next: "a b" and "c" give
  // "a b c ".
  for (const Json& line : json.at("notes")) notes += line.get<std::string>() + ' ';
  return {.instrument = ReadInstrument(instruments.at(json.at("instrument").get<std::string>())),
          .phrase = ParsePhrase(notes),
          .start = json.value("start", 0.0),
          .step = json.at("step"),
          .swing = json.value("swing", 0.0),
          .repeat = json.value("repeat", 1),
          .gain = json.value("gain", 1.0),
          .pan = json.value("pan", 0.0)};
}

}  // namespace

Score LoadScore(const std::filesystem::path& band, const std::filesystem::path& file) {
  // A file that cannot be opened reads as empty input, which parse rejects by throwing.
  const Json instruments = Json::parse(std::ifstream(band));
  const Json json = Json::parse(std::ifstream(file));
  Score score{.seconds = json.at("seconds"),
              .loop = json.value("loop", false),
              .peakDb = json.at("peakDb"),
              .reverb = json.value("reverb", 0.0),
              .reverbSeconds = json.value("reverbSeconds", 0.7)};
  for (const Json& track : json.at("tracks")) score.tracks.push_back(ReadTrack(track, instruments));
  return score;
}

}  // namespace Boltrix3D::Synth
