#pragma once
// A tiny sequencer: notes as text, instruments as tones, tracks tiled over a looping song.
//
// Note text is a comma-separated list of "PITCH LENGTH" items:
//   PITCH   a note such as C4, F#3 or Bb2 (A4 = 440 Hz); R for a rest; x for the instrument's own
//           pitch (drums); a chord joins pitches with '+', as in C4+E4+G4
//   LENGTH  1, 2, 4, 8, 16 or 32 for a whole, half, quarter ... note; a trailing '.' dots it
// "[ ... ]N" repeats a group N times, and '|' may stand for a comma to mark bars.
// A quarter note is one beat.
#include <string>
#include <string_view>
#include <vector>

#include "tools/sfxgen/Synth.h"

namespace sfxgen {

inline constexpr double kMusicPeakDb = -9;
/// The pitch of "x": whatever the instrument's tone says.
inline constexpr double kOwnPitch = 0;

struct Note {
  std::vector<double> pitches;  ///< Hz; empty for a rest
  double beats = 1;
};

/// The frequency of a note name such as "A4" or "C#5"; throws std::invalid_argument.
double noteHz(std::string_view name);
/// Parses note text (see above); throws std::invalid_argument naming the position of a fault.
std::vector<Note> parseNotes(std::string_view text);

struct Instrument {
  Tone tone;
  double gate = 0.9;      ///< part of the note's length the gate stays open
  double slideFrom = 1;   ///< each note starts at this multiple of its pitch and slides to it
};

struct Track {
  Instrument instrument;
  std::string notes;  ///< repeated to fill the song; its length must divide the song's
};

struct Song {
  std::string name;
  double bpm = 120;
  int bars = 8;
  int beatsPerBar = 4;
  std::vector<Track> tracks;
};

double songSeconds(const Song& song);

/// Renders one loop of the song: exactly its length, with the tails of the last notes wrapped
/// into the start, no DC offset, and the peak at kMusicPeakDb. Throws std::invalid_argument for
/// bad note text or a track that does not fit the song.
Samples renderSong(const Song& song);

}  // namespace sfxgen
