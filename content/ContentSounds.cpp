// Every sound of the game, synthesised at start-up: soft plucks, wooden clicks, bells and
// filtered noise, all in one warm key (D major and its neighbours) so they sit well together.
#include "content/ContentSounds.h"

#include <array>
#include <utility>

#include "content/Content.h"
#include "content/SoundSynth.h"

using namespace synth;

namespace {

size_t SampleAt(float seconds) {
  return static_cast<size_t>(seconds * kRate);
}

// A bell tone: a fundamental and a few partials, the higher ones dying sooner.
void AddBell(std::vector<float>& s, float start, float hz, float decay, float amp) {
  AddModes<4>(
      s, start, 0.002f,
      {Mode(hz, decay, amp), Mode(hz * 2.0f, decay / 1.8f, amp * 0.28f),
       Mode(hz * 2.76f, decay / 2.4f, amp * 0.12f), Mode(hz * 5.4f, decay / 4.5f, amp * 0.04f)});
}

// A marimba bar: a round fundamental with its fourth and tenth partials struck briefly.
void AddMarimba(std::vector<float>& s, float start, float hz, float decay, float amp) {
  AddModes<3>(s, start, 0.0015f,
              {Mode(hz, decay, amp), Mode(hz * 3.93f, decay / 3.93f, amp * 0.22f),
               Mode(hz * 9.2f, decay / 9.2f, amp * 0.05f)});
}

// A short knock of band-passed noise: the contact of a click or a wooden piece.
void AddKnock(std::vector<float>& s, float start, float hz, float decay, float amp, uint32_t seed) {
  Noise n(seed);
  Svf f;
  Pluck env(0.0005f, decay);
  for (size_t i = SampleAt(start); i < s.size() && !env.Done(); ++i)
    s[i] += amp * env.Next() * f.BandPass(n.Next(), hz, 2.5f);
}

// A bubble pop: a sine whose pitch springs from `from` to `to` while it fades.
void AddPop(std::vector<float>& s, float start, float from, float to, float glide, float decay,
            float amp) {
  Osc o;
  Decay spring(glide);
  Pluck env(0.002f, decay);
  for (size_t i = SampleAt(start); i < s.size() && !env.Done(); ++i) {
    const float hz = to + (from - to) * spring.Next();
    s[i] += amp * env.Next() * (o.Sine(hz) + 0.18f * SinCycles(o.phase * 2.0f));
  }
}

std::vector<float> Paint(float hz) {
  auto s = Buffer(0.14f);
  AddPop(s, 0.0f, hz * 1.7f, hz, 0.012f, 0.032f, 1.0f);
  AddKnock(s, 0.0f, 3200.0f, 0.003f, 0.25f, 7);
  return s;
}

std::vector<float> Fill() {
  auto s = Buffer(0.55f);
  constexpr std::array<float, 3> kNotes = {440.0f, 554.37f, 659.25f};  // A, C sharp, E
  for (size_t k = 0; k < kNotes.size(); ++k) {
    Osc o;
    Pluck env(0.004f, 0.055f);
    for (size_t i = SampleAt(k * 0.1f); i < s.size() && !env.Done(); ++i) {
      const float t = TimeOf(i) - k * 0.1f;
      // Each blip rises half an octave, like a bubble climbing.
      const float hz = kNotes[k] * (1.0f + 0.5f * std::min(t / 0.07f, 1.0f));
      s[i] += env.Next() * o.Warm(hz, 0.15f);
    }
  }
  AddRoom(s, 0.25f);
  return s;
}

std::vector<float> Erase() {
  auto s = Buffer(0.32f);
  Noise n(3);
  Svf f;
  LowPass lp;
  Decay sweep(0.28f), fall(0.08f);
  for (size_t i = 0; i < s.size(); ++i) {
    const float t = TimeOf(i);
    const float hz = 2600.0f * sweep.Next() + 700.0f;
    const float env = t < 0.05f ? Rise(t / 0.05f) : fall.Next();
    s[i] = env * lp.Run(f.BandPass(n.Next(), hz, 1.6f), 5000.0f);
  }
  return s;
}

std::vector<float> Undo() {
  auto s = Buffer(0.2f);
  Osc o;
  Decay pitch(0.06f), release(0.012f);
  for (size_t i = 0; i < s.size(); ++i) {
    const float t = TimeOf(i);
    // A pop played backwards: it swells instead of dying, and its pitch falls.
    const float x = std::min(t / 0.15f, 1.0f);
    const float swell = x * x * (0.6f + 0.4f * x);
    const float cut = t > 0.15f ? release.Next() : 1.0f;
    const float hz = 520.0f + 420.0f * pitch.Next();
    s[i] = swell * cut * (o.Sine(hz) + 0.2f * SinCycles(o.phase * 2.0f));
  }
  return s;
}

std::vector<float> Click() {
  auto s = Buffer(0.07f);
  AddMarimba(s, 0.0f, 1174.66f, 0.012f, 1.0f);  // D6
  AddKnock(s, 0.0f, 2400.0f, 0.002f, 0.5f, 11);
  return s;
}

std::vector<float> Tab() {
  auto s = Buffer(0.13f);
  AddMarimba(s, 0.0f, 880.0f, 0.014f, 0.8f);
  AddMarimba(s, 0.045f, 1318.51f, 0.016f, 1.0f);
  AddKnock(s, 0.0f, 2000.0f, 0.002f, 0.3f, 13);
  AddKnock(s, 0.045f, 2600.0f, 0.002f, 0.3f, 14);
  return s;
}

std::vector<float> Save() {
  auto s = Buffer(1.0f);
  AddBell(s, 0.0f, 1174.66f, 0.28f, 0.8f);  // D6
  AddBell(s, 0.12f, 1760.0f, 0.42f, 1.0f);  // A6
  AddRoom(s, 0.3f);
  return s;
}

std::vector<float> Error() {
  auto s = Buffer(0.36f);
  // Two low soft buzzes, the second a little lower: "uh-uh". Detuned pairs beat gently.
  constexpr std::array<std::pair<float, float>, 2> kPulses = {{{0.0f, 146.83f}, {0.17f, 138.59f}}};
  for (const auto& [start, hz] : kPulses) {
    Osc a, b;
    LowPass lp, lp2;  // two poles, so the buzz stays a murmur
    for (size_t i = SampleAt(start); i < std::min(s.size(), SampleAt(start + 0.16f)); ++i) {
      const float env = Swell(TimeOf(i) - start, 0.16f);
      const float tone = a.Triangle(hz) + b.Triangle(hz * 1.018f);
      s[i] += env * lp2.Run(lp.Run(tone, 700.0f), 700.0f);
    }
  }
  return s;
}

std::vector<float> Whoosh() {
  auto s = Buffer(0.65f);
  Noise n(5);
  Svf f, g;
  for (size_t i = 0; i < s.size(); ++i) {
    const float arc = Swell(TimeOf(i), 0.62f);
    const float hz = 280.0f + 1500.0f * arc * arc;
    const float x = n.Next();
    s[i] = arc * std::sqrt(arc) * (f.BandPass(x, hz, 1.2f) + 0.4f * g.BandPass(x, hz * 2.1f, 2.0f));
  }
  return s;
}

std::vector<float> Settle() {
  auto s = Buffer(0.32f);
  Osc o;
  Decay pitch(0.03f);
  Pluck env(0.003f, 0.09f);
  for (size_t i = 0; i < s.size(); ++i)
    s[i] = env.Next() * o.Sine(55.0f + 110.0f * pitch.Next());
  AddKnock(s, 0.0f, 700.0f, 0.012f, 0.6f, 17);
  AddMarimba(s, 0.0f, 587.33f, 0.03f, 0.12f);  // a hint of pitch so the thunk is warm
  return s;
}

std::vector<float> Move(float hz) {
  auto s = Buffer(0.08f);
  AddMarimba(s, 0.0f, hz, 0.018f, 1.0f);
  AddKnock(s, 0.0f, hz * 2.4f, 0.0025f, 0.4f, 19);
  return s;
}

std::vector<float> Drop() {
  auto s = Buffer(0.24f);
  // A wooden block: inharmonic modes that die quickly, a low thump and the knock of contact.
  AddModes<4>(s, 0.0f, 0.001f,
              {Mode(523.0f, 0.05f, 1.0f), Mode(1342.0f, 0.025f, 0.45f), Mode(2650.0f, 0.012f, 0.2f),
               Mode(140.0f, 0.04f, 0.7f)});
  AddKnock(s, 0.0f, 3000.0f, 0.005f, 0.6f, 23);
  return s;
}

std::vector<float> Squeeze() {
  auto s = Buffer(0.3f);
  Osc o;
  Noise n(29);
  LowPass lp;
  Decay sink(0.08f), fall(0.09f);
  for (size_t i = 0; i < s.size(); ++i) {
    const float t = TimeOf(i);
    // A rubbery push: a wobbling tone that sinks as it is squashed, over a soft squish.
    const float wobble = 1.0f + 0.05f * SinCycles(t * 17.0f);
    const float hz = (250.0f + 90.0f * sink.Next()) * wobble;
    const float env = Rise(t / 0.025f) * fall.Next();
    s[i] = env * (o.Warm(hz, 0.25f) + 0.5f * lp.Run(n.Next(), 700.0f));
  }
  return s;
}

std::vector<float> Enter() {
  auto s = Buffer(0.32f);
  Osc o, shimmer;
  Decay climb(0.07f), fall(0.09f);
  for (size_t i = 0; i < s.size(); ++i) {
    const float t = TimeOf(i);
    const float hz = 330.0f + 440.0f * (1.0f - climb.Next());
    const float env = Rise(t / 0.03f) * fall.Next();
    s[i] = env * (o.Sine(hz) + 0.2f * shimmer.Sine(hz * 2.0f + 3.0f));
  }
  return s;
}

std::vector<float> Complete() {
  auto s = Buffer(1.6f);
  // Up the D major chord, then the chord itself rings out as bells.
  constexpr std::array<float, 5> kRun = {587.33f, 739.99f, 880.0f, 1174.66f, 1479.98f};
  for (size_t k = 0; k < kRun.size(); ++k)
    AddMarimba(s, k * 0.085f, kRun[k], 0.16f, 0.7f);
  for (float hz : {587.33f, 739.99f, 880.0f, 1174.66f})
    AddBell(s, 0.46f, hz, 0.6f, 0.32f);
  AddRoom(s, 0.3f);
  return s;
}

std::vector<float> Hint() {
  auto s = Buffer(0.75f);
  AddBell(s, 0.0f, 1760.0f, 0.3f, 1.0f);
  AddBell(s, 0.0f, 1763.0f, 0.3f, 0.35f);  // a slow beat makes the ping shimmer
  AddRoom(s, 0.3f);
  return s;
}

std::vector<float> Toast() {
  auto s = Buffer(0.14f);
  AddPop(s, 0.0f, 360.0f, 1040.0f, 0.02f, 0.045f, 1.0f);
  return s;
}

}  // namespace

std::vector<AudioClip> SynthesiseContentSounds() {
  std::vector<std::pair<const char*, std::vector<float>>> made;
  constexpr std::array<float, 4> kPaintNotes = {587.33f, 659.25f, 739.99f, 880.0f};  // D E F# A
  for (size_t i = 0; i < sfx::kPaint.size(); ++i)
    made.emplace_back(sfx::kPaint[i], Paint(kPaintNotes[i]));
  made.emplace_back(sfx::kFill, Fill());
  made.emplace_back(sfx::kErase, Erase());
  made.emplace_back(sfx::kUndo, Undo());
  made.emplace_back(sfx::kClick, Click());
  made.emplace_back(sfx::kTab, Tab());
  made.emplace_back(sfx::kSave, Save());
  made.emplace_back(sfx::kError, Error());
  made.emplace_back(sfx::kWhoosh, Whoosh());
  made.emplace_back(sfx::kSettle, Settle());
  constexpr std::array<float, 3> kMoveNotes = {880.0f, 987.77f, 1108.73f};  // A5, B5 and C6 sharp
  for (size_t i = 0; i < sfx::kMove.size(); ++i)
    made.emplace_back(sfx::kMove[i], Move(kMoveNotes[i]));
  made.emplace_back(sfx::kDrop, Drop());
  made.emplace_back(sfx::kSqueeze, Squeeze());
  made.emplace_back(sfx::kEnter, Enter());
  made.emplace_back(sfx::kComplete, Complete());
  made.emplace_back(sfx::kHint, Hint());
  made.emplace_back(sfx::kToast, Toast());

  return ToClips(std::move(made));
}
