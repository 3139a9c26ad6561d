/*
 * Turns note text into a finished music loop. A recursive parser makes a list of notes from each
 * track's text, the list is checked against the song's length and repeated to fill it, and every
 * pitch is rendered as a tone and added into one shared buffer. Times are counted in beats and
 * become samples only when a note is placed. Offset removal and peak scaling come last, on the
 * whole mix.
 */
#include "tools/sfxgen/Sequencer.h"

#include <cctype>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include "tools/sfxgen/Levels.h"

namespace sfxgen {

namespace {

int semitoneOf(char letter) {
  switch (letter) {
    case 'C': return 0;
    case 'D': return 2;
    case 'E': return 4;
    case 'F': return 5;
    case 'G': return 7;
    case 'A': return 9;
    case 'B': return 11;
    default: return -1;
  }
}

/// Recursive descent over note text; every fault throws with its position.
class NoteParser {
 public:
  explicit NoteParser(std::string_view text) : text_(text) {}

  std::vector<Note> parse() {
    std::vector<Note> notes = list();
    // atEnd skips spaces first, so peek then reads a character that exists and the reported
    // position points at it.
    if (!atEnd()) fail("unexpected '" + std::string(1, peek()) + "'");
    return notes;
  }

 private:
  std::vector<Note> list() {
    std::vector<Note> notes;
    // An item must follow every separator, so a comma or bar at the very end of the text is a
    // fault.
    do {
      std::vector<Note> more = item();
      notes.insert(notes.end(), more.begin(), more.end());
    } while (separator());
    return notes;
  }

  // Either one note or a bracketed group. The group calls list again, so groups can nest, and the
  // count after ']' is required: "[C4 8, E4 8]2" gives four notes.
  std::vector<Note> item() {
    if (!accept('[')) return {note()};
    std::vector<Note> group = list();
    if (!accept(']')) fail("missing ']'");
    int times = number();
    if (times < 1) fail("a group must repeat at least once");
    std::vector<Note> repeated;
    for (int i = 0; i < times; ++i) repeated.insert(repeated.end(), group.begin(), group.end());
    return repeated;
  }

  Note note() {
    Note n;
    // A rest leaves pitches empty, so it takes up time but renders nothing.
    if (!accept('R')) {
      do n.pitches.push_back(pitch());
      while (accept('+'));
    }
    n.beats = length();
    return n;
  }

  double pitch() {
    skipSpace();
    if (accept('x')) return kOwnPitch;
    // The name runs over letters, digits and '#', so a space must part it from the length: "C4 8"
    // is a note, but "C48" is read as one name and rejected.
    std::size_t start = pos_;
    while (pos_ < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '#')) ++pos_;
    try {
      return noteHz(text_.substr(start, pos_ - start));
    } catch (const std::invalid_argument& e) {
      // Going back to the start makes the reported position that of the bad name, not of the text
      // after it.
      pos_ = start;
      fail(e.what());
    }
  }

  double length() {
    int denominator = number();
    // A power of two has a single bit set, so value & (value - 1) is 0: 8 & 7 is 0, while 6 & 5 is
    // 4.
    if (denominator <= 0 || denominator > 32 || (denominator & (denominator - 1)) != 0)
      fail("a length is 1, 2, 4, 8, 16 or 32");
    // A whole note is four beats, so length 8 gives 0.5 beats, and 0.75 with a dot.
    double beats = 4.0 / denominator;
    return accept('.') ? beats * 1.5 : beats;
  }

  int number() {
    skipSpace();
    std::size_t start = pos_;
    int value = 0;
    // Reading stops once the value reaches 1000, which keeps it from overflowing. The largest
    // result is 9999; further digits stay unread.
    while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_])) && value < 1000)
      value = value * 10 + (text_[pos_++] - '0');
    if (pos_ == start) fail("expected a number");
    return value;
  }

  bool separator() { return accept(',') || accept('|'); }

  bool accept(char c) {
    skipSpace();
    if (atEnd() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }

  void skipSpace() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  }
  bool atEnd() {
    skipSpace();
    return pos_ >= text_.size();
  }
  char peek() const { return text_[pos_]; }

  [[noreturn]] void fail(const std::string& message) const {
    throw std::invalid_argument("note text at " + std::to_string(pos_) + ": " + message);
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

double patternBeats(const std::vector<Note>& notes) {
  return std::accumulate(notes.begin(), notes.end(), 0.0, [](double sum, const Note& n) { return sum + n.beats; });
}

/// How often a track's pattern fits into the song; throws unless it fits a whole number of times.
int repeatsIn(const std::vector<Note>& pattern, double songBeats, std::size_t track) {
  double beats = patternBeats(pattern);
  double repeats = beats > 0 ? songBeats / beats : 0;
  // Dotted and short notes add up in floating point, so a tiny error is allowed. In a song of 32
  // beats a pattern of 2 beats gives 16 repeats, while one of 5 gives 6.4 and throws.
  if (repeats < 1 || std::abs(repeats - std::round(repeats)) > 1e-9)
    throw std::invalid_argument("track " + std::to_string(track) + ": a pattern of " + std::to_string(beats) +
                                " beats does not divide the song's " + std::to_string(songBeats));
  return static_cast<int>(std::round(repeats));
}

// Sets the pitch for one note. With slideFrom 3 and a pitch of 55 Hz the tone starts at 165 Hz and
// slides to 55. With slideFrom 1 endHz becomes 0, which means no slide, whatever end pitch the
// instrument's tone had.
Tone toneFor(const Instrument& instrument, double pitch) {
  Tone tone = instrument.tone;
  double hz = pitch == kOwnPitch ? tone.startHz : pitch;
  tone.startHz = hz * instrument.slideFrom;
  tone.endHz = instrument.slideFrom != 1 ? hz : 0;
  return tone;
}

class TrackRenderer {
 public:
  TrackRenderer(Samples& loop, double secondsPerBeat, std::size_t track)
      : loop_(loop), secondsPerBeat_(secondsPerBeat), track_(track) {}

  void play(const Instrument& instrument, const Note& note, double atBeat) {
    double gate = note.beats * secondsPerBeat_ * instrument.gate;
    // The offset comes from the beat counted from the song's start, so rounding to whole samples
    // does not add up from note to note.
    auto offset = static_cast<std::size_t>(std::llround(atBeat * secondsPerBeat_ * kSampleRate));
    for (double pitch : note.pitches)
      mixInto(loop_, renderTone(toneFor(instrument, pitch), gate, nextSeed()), offset, true);
  }

 private:
  // Each pitch played gets a new seed, so repeated noise hits differ, yet a song renders the same
  // on every run. The track number is scaled up to keep tracks apart: track 1 starts at 100004.
  std::uint32_t nextSeed() { return static_cast<std::uint32_t>(track_ * 100003 + ++count_); }

  Samples& loop_;
  double secondsPerBeat_;
  std::size_t track_;
  std::uint32_t count_ = 0;
};

void renderTrack(Samples& loop, const Song& song, std::size_t index) {
  const Track& track = song.tracks[index];
  std::vector<Note> pattern = parseNotes(track.notes);
  double songBeats = static_cast<double>(song.bars * song.beatsPerBar);
  int repeats = repeatsIn(pattern, songBeats, index);
  TrackRenderer renderer(loop, 60.0 / song.bpm, index);
  double beat = 0;
  for (int r = 0; r < repeats; ++r) {
    for (const Note& note : pattern) {
      renderer.play(track.instrument, note, beat);
      beat += note.beats;
    }
  }
}

}  // namespace

double noteHz(std::string_view name) {
  std::size_t i = 0;
  int semitone = name.empty() ? -1 : semitoneOf(name[i++]);
  if (semitone < 0) throw std::invalid_argument("'" + std::string(name) + "' is not a note");
  // 'b' lowers and '#' raises by one semitone. The result may leave 0 to 11, which works out
  // below: Cb4 becomes -1 and lands on the same number as B3.
  if (i < name.size() && (name[i] == '#' || name[i] == 'b')) semitone += name[i++] == '#' ? 1 : -1;
  if (i + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[i])))
    throw std::invalid_argument("'" + std::string(name) + "' needs one octave digit");
  // MIDI numbering puts C4 at 60. For A4 this is 12 * 5 + 9 = 69, the reference for 440 Hz in the
  // next line.
  int midi = 12 * (name[i] - '0' + 1) + semitone;
  return 440.0 * std::exp2((midi - 69) / 12.0);
}

std::vector<Note> parseNotes(std::string_view text) { return NoteParser(text).parse(); }

double songSeconds(const Song& song) { return song.bars * song.beatsPerBar * 60.0 / song.bpm; }

Samples renderSong(const Song& song) {
  // The buffer has its final length from the start, since tails that run past the end are wrapped
  // in and never lengthen it.
  Samples loop(static_cast<std::size_t>(std::llround(songSeconds(song) * kSampleRate)));
  for (std::size_t i = 0; i < song.tracks.size(); ++i) renderTrack(loop, song, i);
  // The offset must go first: subtracting the average moves the peak, which would undo the
  // scaling.
  removeDc(loop);
  normalisePeak(loop, kMusicPeakDb);
  return loop;
}

}  // namespace sfxgen
