// Sound effects and music synthesised from the recipes of assets/sounds.txt, encoded as Ogg
// Vorbis with a fixed stream serial so the bytes never change.
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <thread>

#include "Extras.h"
#include "Util.h"

namespace assetgen {

namespace {

// Turns a text list of sound recipes into mono Ogg Vorbis files. buildSounds parses the list into
// recipes made of layers, then worker threads take recipes one at a time, and each passes through
// render and encodeOgg. render measures the layers to size one Mixer, lets each layer's generator
// add its samples into it, then scales and fades the result. Tonal layers are built on tone, noisy
// ones on noise, and the random numbers come from a generator seeded with the recipe name, so the
// sound does not depend on which thread renders it.
constexpr int RATE = 22050;

// One line of a recipe: the generator to run, its key=value options and its free text. Options
// stay as strings until a generator asks for them, so each generator supplies its own defaults at
// the point of use.
struct Layer {
    std::string kind;
    std::map<std::string, std::string> opt;
    std::string text;
    // The default applies only when the key is absent. A value that is present but not numeric
    // goes through atof and gives 0.
    double num(const std::string& k, double d) const {
        auto it = opt.find(k);
        return it == opt.end() ? d : atof(it->second.c_str());
    }
    std::string str(const std::string& k, const std::string& d) const {
        auto it = opt.find(k);
        return it == opt.end() ? d : it->second;
    }
};

struct Recipe {
    std::string name;
    std::vector<Layer> layers;
};

// Converts a letter, an optional # or b and an optional octave digit to equal-tempered hertz
// through a MIDI number. A4 gives 12 * 5 + 9 = 69, hence 440 Hz; Bb3 gives 12 * 4 + 10 = 58, about
// 233 Hz. Without an octave, 4 is used. Text that does not start with A to G returns 0, which
// notes() treats as a rest.
double noteFreq(const std::string& n) {
    static const int semis[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (n.empty() || n[0] < 'A' || n[0] > 'G') return 0;
    int s = semis[n[0] - 'A'];
    size_t i = 1;
    if (i < n.size() && n[i] == '#') ++s, ++i;
    if (i < n.size() && n[i] == 'b') --s, ++i;
    int octave = i < n.size() ? n[i] - '0' : 4;
    int midi = 12 * (octave + 1) + s;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Takes the phase in cycles, not radians, and keeps only its fraction, so callers can let it grow
// without wrapping it. The triangle runs from -1 at 0 up to 1 at 0.5 and back down. An
// unrecognised name falls through to the sine.
double wave(const std::string& w, double phase) {
    double p = phase - std::floor(phase);
    if (w == "square") return p < 0.5 ? 0.6 : -0.6;
    if (w == "saw") return (2 * p - 1) * 0.6;
    if (w == "tri") return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    return std::sin(2 * M_PI * p);
}

// Sums every layer into one float buffer whose length is fixed at construction. Sums may exceed 1
// here; render() brings the peak down at the end.
class Mixer {
  public:
    explicit Mixer(double seconds) : mBuf(static_cast<size_t>(seconds * RATE) + 1, 0.0f) {}
    std::vector<float>& buf() { return mBuf; }
    // Samples past the end are dropped, so the generators can write a tail without checking the
    // length themselves.
    void add(size_t i, double v) {
        if (i < mBuf.size()) mBuf[i] += static_cast<float>(v);
    }
    size_t size() const { return mBuf.size(); }

  private:
    std::vector<float> mBuf;
};

// Linear fade-in multiplied by linear fade-out, and zero outside 0..dur. With an attack of 0.005,
// t = 0.0025 gives 0.5. A zero attack or release skips its division and means no ramp on that
// side.
double envelope(double t, double dur, double attack, double release) {
    if (t < 0 || t > dur) return 0;
    double a = attack > 0 ? std::min(1.0, t / attack) : 1;
    double r = release > 0 ? std::min(1.0, (dur - t) / release) : 1;
    return a * r;
}

// A tone with exponential decay; used by notes, sweeps and hits.
void tone(Mixer& m, double at, double dur, double f0, double f1, const std::string& w, double vol,
          double attack, double decay, double vibrato = 0) {
    size_t start = static_cast<size_t>(at * RATE), n = static_cast<size_t>(dur * RATE);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / RATE;
        // The glide is geometric, so equal times cover equal musical intervals: from 400 to 800 Hz
        // the midpoint is about 566, not 600. Both frequencies must be above zero for the ratio to
        // be usable.
        double f = f0 * std::pow(f1 / f0, t / dur);
        if (vibrato > 0) f *= 1 + 0.03 * std::sin(2 * M_PI * vibrato * t);
        // The phase is accumulated sample by sample instead of computed as f * t, because f
        // changes during a sweep or vibrato and the product would then give the wrong pitch and
        // jumps.
        phase += f / RATE;
        // The release is at most a third of the tone, so a 0.06 s tone fades over 0.02 s rather
        // than 0.03. A decay of 0 turns the exponential part off and leaves only the envelope.
        double e = envelope(t, dur, attack, std::min(0.03, dur / 3)) * (decay > 0 ? std::exp(-t / decay) : 1);
        m.add(start + i, vol * e * wave(w, phase));
    }
}

// Filtered noise: a one-pole low-pass whose cut-off moves from lo to hi.
void noise(Mixer& m, Random& rnd, double at, double dur, double lo, double hi, double vol,
           const std::string& shape) {
    size_t start = static_cast<size_t>(at * RATE), n = static_cast<size_t>(dur * RATE);
    double y = 0, y2 = 0;
    for (size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / RATE, u = t / dur;
        double fc = lo + (hi - lo) * u;
        // Smoothing factor of the low-pass for the current cut-off, recomputed per sample because
        // fc moves. It stays below 1: 2000 Hz gives about 0.43.
        double k = 1 - std::exp(-2 * M_PI * fc / RATE);
        // Each sample uses one random number, so changing the length of a noise also changes what
        // later users of the same generator draw.
        double x = rnd.uniform() * 2 - 1;
        y += k * (x - y);
        // A second identical stage follows the first, which makes the roll-off steeper than one
        // stage would.
        y2 += k * (y - y2);
        // "swell" rises and falls as half a sine over the whole length, "hit" has dropped to about
        // 2% by the end (exp(-4)), and other shapes hold level between short ramps.
        double e = shape == "swell" ? std::sin(M_PI * u)
                   : shape == "hit" ? std::exp(-t / (dur * 0.25))
                                    : envelope(t, dur, 0.02, 0.05);
        // Subtracting the low-passed signal from the raw noise keeps the upper part, so for "hiss"
        // the cut-off acts from below.
        double band = shape == "hiss" ? x - y2 : y2;
        m.add(start + i, vol * e * band * 2.5);
    }
}

// Plays the space-separated tokens of the text one after another. Each is a note name with an
// optional *length in steps: with a step of 0.12, "C4*2" takes 0.24 s. render() repeats this token
// syntax to work out the duration, so change both together.
void notes(Mixer& m, const Layer& l, double at) {
    double step = l.num("step", 0.12), vol = l.num("vol", 0.4);
    std::string w = l.str("wave", "square");
    double t = at;
    size_t pos = 0;
    const std::string& s = l.text;
    while (pos < s.size()) {
        size_t e = s.find(' ', pos);
        if (e == std::string::npos) e = s.size();
        std::string tok = s.substr(pos, e - pos);
        pos = e + 1;
        if (tok.empty()) continue;
        double len = 1;
        size_t star = tok.find('*');
        if (star != std::string::npos) {
            len = atof(tok.c_str() + star + 1);
            tok = tok.substr(0, star);
        }
        double f = noteFreq(tok);
        // Each note sounds 10% longer than its slot and so overlaps the next one slightly. Time
        // advances below even when the frequency is 0, which is how a token such as "-" becomes a
        // rest.
        if (f > 0) tone(m, t, step * len * 1.1, f, f, w, vol, 0.005, step * len * 0.6);
        t += step * len;
    }
}

// A vowel-like voice motif: a pulse train through two resonances per syllable.
void voice(Mixer& m, const Layer& l, double at) {
    static const double formants[][2] = {
        {800, 1200}, {400, 2000}, {300, 2300}, {500, 900}, {350, 800}};  // a e i o u
    double pitch = l.num("pitch", 220), step = l.num("step", 0.16), vol = l.num("vol", 0.35);
    double t0 = at;
    for (char c : l.text) {
        // Picks the row of the resonance table. Any other character, spaces and consonants
        // included, gives -1 and becomes a silence of half a step.
        int v = c == 'a' ? 0 : c == 'e' ? 1 : c == 'i' ? 2 : c == 'o' ? 3 : c == 'u' ? 4 : -1;
        if (v < 0) {
            t0 += step * 0.5;
            continue;
        }
        size_t start = static_cast<size_t>(t0 * RATE), n = static_cast<size_t>(step * RATE);
        // Phase and filter memory start from zero for every syllable, so no ringing carries over
        // from the one before.
        double phase = 0, r1 = 0, r1b = 0, r2 = 0, r2b = 0;
        for (size_t i = 0; i < n; ++i) {
            double t = static_cast<double>(i) / RATE;
            // The pitch arches up by 15% at the middle of the syllable and returns: 220 Hz peaks
            // at 253.
            double f = pitch * (1 + 0.15 * std::sin(M_PI * t / step));
            phase += f / RATE;
            // The source is 1 for the first 8% of each pitch period and 0 for the rest, a buzz
            // rich in harmonics for the resonators to shape.
            double src = (phase - std::floor(phase)) < 0.08 ? 1.0 : 0.0;
            // Two-pole resonator tuned to fc. The pole radius rr sets how long it rings and must
            // stay below 1, or the output would grow without limit. y1 and y2 are the last two
            // outputs and are updated by reference, so each resonance needs its own pair.
            auto reson = [&](double fc, double& y1, double& y2, double x) {
                double rr = 0.97, th = 2 * M_PI * fc / RATE;
                double y = x + 2 * rr * std::cos(th) * y1 - rr * rr * y2;
                y2 = y1;
                y1 = y;
                return y;
            };
            double out =
                reson(formants[v][0], r1, r1b, src) * 0.06 + reson(formants[v][1], r2, r2b, src) * 0.03;
            m.add(start + i, vol * envelope(t, step, 0.02, 0.04) * out);
        }
        t0 += step;
    }
}

// Layers a background from a noise bed and scattered tones, depending on the kind. "crowd" and
// "traffic" pass through two blocks, bed first, and this order fixes which random numbers each
// part gets.
void ambience(Mixer& m, Random& rnd, const Layer& l, double at) {
    std::string k = l.str("kind", "wind");
    double dur = l.num("dur", 4), vol = l.num("vol", 0.3);
    if (k == "wind" || k == "traffic" || k == "crowd" || k == "icywind") {
        double lo = k == "traffic" ? 60
                    : k == "crowd" ? 300
                                   : 150,
               hi = k == "traffic" ? 200
                    : k == "crowd" ? 900
                                   : 700;
        noise(m, rnd, at, dur, lo, hi, vol, "swell");
        if (k == "icywind") noise(m, rnd, at, dur, 2000, 4000, vol * 0.3, "swell");
    }
    if (k == "birds" || k == "crows") {
        // Starting times stop 0.5 s before the end; the three bird chirps take 0.25 s in total, so
        // a last group still fits.
        for (double t = at + 0.3; t < at + dur - 0.5; t += rnd.range(0.4, 1.2)) {
            double f = k == "crows" ? rnd.range(500, 700) : rnd.range(2500, 4200);
            int chirps = k == "crows" ? 2 : 3;
            for (int c = 0; c < chirps; ++c)
                tone(m, t + c * (k == "crows" ? 0.3 : 0.09), k == "crows" ? 0.22 : 0.07, f,
                     f * (k == "crows" ? 0.8 : 1.3), k == "crows" ? "saw" : "sine", vol * 0.6, 0.005, 0.05);
        }
    }
    if (k == "crowd") {
        for (double t = at + 0.2; t < at + dur - 0.5; t += rnd.range(0.5, 1.5))
            tone(m, t, 0.3, rnd.range(300, 500), rnd.range(400, 700), "tri", vol * 0.2, 0.05, 0.2);
    }
    if (k == "traffic") {
        for (double t = at + 0.5; t < at + dur - 1; t += rnd.range(1, 2))
            tone(m, t, 0.35, 440, 440, "square", vol * 0.12, 0.01, 0.2);
    }
}

// A loop: chords, bass, a melody from the scale and light drums, all from a seed.
void music(Mixer& m, Random& rnd, const Layer& l) {
    // Four beats per bar. render() sizes the buffer with the same formula: 8 bars at tempo 110
    // give 8 * 4 * 60 / 110, about 17.5 s.
    double bpm = l.num("tempo", 110), beat = 60.0 / bpm;
    int bars = static_cast<int>(l.num("bars", 8));
    bool minor = l.str("scale", "major") == "minor";
    double root = noteFreq(l.str("key", "C4"));
    std::string lead = l.str("lead", "square");
    static const int major[] = {0, 2, 4, 5, 7, 9, 11}, minorScale[] = {0, 2, 3, 5, 7, 8, 10};
    const int* sc = minor ? minorScale : major;
    static const int progMajor[] = {0, 5, 3, 4}, progMinor[] = {0, 5, 2, 6};
    const int* prog = minor ? progMinor : progMajor;
    // Maps a scale degree, counted from 0 at the root, to hertz, going up or down an octave every
    // 7 degrees. Degree 7 is twice the root. The d - 6 rounds negative degrees downwards, since
    // integer division truncates towards zero: -1 becomes octave -1, index 6.
    auto degree = [&](int d) {
        int oct = d >= 0 ? d / 7 : (d - 6) / 7;
        int idx = d - oct * 7;
        return root * std::pow(2.0, (sc[idx] + 12 * oct) / 12.0);
    };
    double vol = l.num("vol", 0.25);
    for (int bar = 0; bar < bars; ++bar) {
        int chord = prog[bar % 4];
        double t = bar * 4 * beat;
        // Stacks every second degree above the chord's own to form a triad, an octave below the
        // key. In C major, chord 5 gives degrees 5, 7 and 9: A, C and E.
        for (int k = 0; k < 3; ++k)
            tone(m, t, 4 * beat, degree(chord + 2 * k) / 2, degree(chord + 2 * k) / 2, "tri", vol * 0.35,
                 0.05, 3 * beat);
        for (int b = 0; b < 4; ++b) {
            tone(m, t + b * beat, beat * 0.9, degree(chord) / 4, degree(chord) / 4, "tri", vol * 0.6, 0.01,
                 beat * 0.5);
            // Noise on every beat, at half the volume on the second and fourth; the falling 120 to
            // 50 Hz tone joins on the first and third.
            noise(m, rnd, t + b * beat, 0.05, 3000, 6000, vol * (b % 2 ? 0.15 : 0.3), "hit");
            if (b % 2 == 0) tone(m, t + b * beat, 0.12, 120, 50, "sine", vol * 0.9, 0.002, 0.05);
        }
        int last = chord + 7;
        for (int e = 0; e < 8; ++e) {
            // About one eighth-note in five is left silent. The melody's position is kept, so the
            // next note continues from where it was.
            if (rnd.uniform() < 0.2) continue;
            int step = static_cast<int>(rnd.range(-2, 3));
            // Holds the melody within a window that moves with the chord: degrees 4 to 11 over
            // chord 0, 9 to 16 over chord 5.
            last = std::clamp(last + step, chord + 4, chord + 11);
            double f = degree(last);
            tone(m, t + e * beat / 2, beat / 2 * 0.95, f, f, lead, vol * 0.35, 0.01, beat * 0.4);
        }
    }
}

// Works in two passes, because the buffer cannot grow once the Mixer exists: the first finds the
// latest end of any layer, the second renders them.
void render(const Recipe& r, std::vector<float>& out) {
    double dur = 0.05;
    for (const Layer& l : r.layers) {
        double end = l.num("at", 0) + l.num("dur", 0.3);
        if (l.kind == "notes") {
            int count = 0;
            double len = 0;
            size_t pos = 0;
            while (pos < l.text.size()) {
                size_t e = l.text.find(' ', pos);
                if (e == std::string::npos) e = l.text.size();
                std::string tok = l.text.substr(pos, e - pos);
                size_t star = tok.find('*');
                if (!tok.empty())
                    len += star == std::string::npos ? 1 : atof(tok.c_str() + star + 1), ++count;
                pos = e + 1;
            }
            // Notes are timed from their text, not from `dur`. "C4*2 E4 G4" counts 4 steps, so a
            // step of 0.12 gives 0.48 s, plus 0.3 for the last note's overlap.
            end = l.num("at", 0) + len * l.num("step", 0.12) + 0.3;
        } else if (l.kind == "voice") {
            // An upper bound: every character is counted as a full step although pauses take only
            // half.
            end = l.num("at", 0) + static_cast<double>(l.text.size()) * l.num("step", 0.16) + 0.1;
        } else if (l.kind == "music") {
            end = l.num("bars", 8) * 4 * 60.0 / l.num("tempo", 110);
        }
        dur = std::max(dur, end);
    }
    Mixer m(dur);
    // All layers draw from this one generator in recipe order, so inserting or moving a layer that
    // uses randomness changes the ones after it.
    Random rnd(r.name);
    bool loop = false;
    for (const Layer& l : r.layers) {
        double at = l.num("at", 0), vol = l.num("vol", 0.4), d = l.num("dur", 0.3);
        if (l.kind == "notes")
            notes(m, l, at);
        else if (l.kind == "sweep")
            tone(m, at, d, l.num("from", 400), l.num("to", 800), l.str("wave", "sine"), vol, 0.005,
                 l.num("decay", 0), l.num("vibrato", 0));
        else if (l.kind == "noise")
            noise(m, rnd, at, d, l.num("lo", 200), l.num("hi", 2000), vol, l.str("shape", "flat"));
        else if (l.kind == "hit") {
            double f = l.num("freq", 200);
            tone(m, at, d, f * 1.6, f, "sine", vol, 0.001, d * 0.3);
            // Adds three partials at non-integer multiples of the base frequency, which gives a
            // struck, bell-like ring instead of a plain pitch.
            if (l.num("metal", 0) > 0)
                for (double k : {2.76, 5.4, 8.93})
                    tone(m, at, d, f * k, f * k, "sine", vol * 0.3, 0.001, d * 0.5);
            noise(m, rnd, at, std::min(d, 0.06), 800, 5000, vol * l.num("noise", 0.4), "hit");
        } else if (l.kind == "voice")
            voice(m, l, at);
        else if (l.kind == "ambience")
            ambience(m, rnd, l, at);
        else if (l.kind == "music") {
            music(m, rnd, l);
            loop = true;
        }
    }
    out = m.buf();
    // Loops fade their seam by a few milliseconds; effects are normalised to a safe peak.
    double peak = 0;
    for (float v : out) peak = std::max(peak, static_cast<double>(std::fabs(v)));
    // Only ever turns the level down: a peak of 1.8 gives a gain of 0.5, while a peak of 0.5 is
    // left as it is.
    double gain = peak > 0.9 ? 0.9 / peak : 1;
    // 110 samples (about 5 ms) for loops, 220 (about 10 ms) for effects. The minimum duration of
    // 0.05 s gives 1103 samples, so the fade-in and fade-out never overlap.
    size_t fade = loop ? RATE / 200 : RATE / 100;
    for (size_t i = 0; i < out.size(); ++i) {
        double f = 1;
        if (i < fade) f = static_cast<double>(i) / fade;
        if (out.size() - i < fade) f = static_cast<double>(out.size() - i) / fade;
        out[i] = static_cast<float>(out[i] * gain * f);
    }
}

// Encodes mono samples at RATE in memory and hands the finished bytes to writeFile in one call.
// Stable bytes matter there, because an identical file is not rewritten.
bool encodeOgg(const std::string& path, const std::string& name, const std::vector<float>& pcm) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 1, RATE, 0.3f) != 0) {
        vorbis_info_clear(&vi);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "TITLE", name.c_str());
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    // Hashes the name into the stream serial (FNV-1a), where a random one would make the output
    // differ on each run. The mask keeps it non-negative as an int.
    uint32_t serial = 2166136261u;
    for (unsigned char c : name) serial = (serial ^ c) * 16777619u;
    ogg_stream_init(&os, static_cast<int>(serial & 0x7FFFFFFF));
    std::vector<uint8_t> bytes;
    auto emit = [&](const ogg_page& pg) {
        bytes.insert(bytes.end(), pg.header, pg.header + pg.header_len);
        bytes.insert(bytes.end(), pg.body, pg.body + pg.body_len);
    };
    // The three Vorbis headers must come first and in this order. The flush after them closes the
    // page, so audio starts on a fresh one as the format requires.
    ogg_packet h0, h1, h2;
    vorbis_analysis_headerout(&vd, &vc, &h0, &h1, &h2);
    ogg_stream_packetin(&os, &h0);
    ogg_stream_packetin(&os, &h1);
    ogg_stream_packetin(&os, &h2);
    ogg_page og;
    while (ogg_stream_flush(&os, &og)) emit(og);
    size_t pos = 0;
    bool eos = false;
    while (!eos) {
        // Feeds up to 1024 samples at a time: 2500 samples go in as 1024, 1024, 452 and then 0.
        // The final zero tells the encoder that the input has ended, so it releases what it still
        // holds and marks the last packet.
        size_t chunk = std::min<size_t>(1024, pcm.size() - pos);
        if (chunk == 0) {
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(chunk));
            std::copy(pcm.begin() + static_cast<long>(pos), pcm.begin() + static_cast<long>(pos + chunk),
                      buf[0]);
            vorbis_analysis_wrote(&vd, static_cast<int>(chunk));
            pos += chunk;
        }
        // One chunk may yield no block or several, so each level is drained before more input is
        // given: blocks, then packets, then full pages.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og)) {
                    emit(og);
                    if (ogg_page_eos(&og)) eos = true;
                }
            }
        }
        // After the end of input nothing more can arrive, so leftover data is flushed and the loop
        // is ended here even if no page carried the end mark.
        if (chunk == 0 && !eos) {
            while (ogg_stream_flush(&os, &og)) emit(og);
            eos = true;
        }
    }
    // Released in reverse order of set-up: the block depends on the DSP state, which depends on
    // vi, so vi goes last.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return writeFile(path, bytes.data(), bytes.size());
}

}  // namespace

// Parses the whole list before rendering anything, so a malformed line returns false with no sound
// written. An encoding or writing failure also gives false, but the other recipes are still
// processed.
bool buildSounds(const std::string& recipesPath, const std::string& outDir, int threads) {
    std::vector<SourceLine> lines;
    if (!readSourceLines(recipesPath, lines)) return false;
    std::vector<Recipe> recipes;
    for (const SourceLine& l : lines) {
        if (l.words.size() < 2) {
            fprintf(stderr, "%s:%d: expected '<name> <kind> ...'\n", recipesPath.c_str(), l.number);
            return false;
        }
        Layer layer;
        layer.kind = l.words[1];
        static const char* kinds[] = {"notes", "sweep", "noise", "hit", "voice", "ambience", "music"};
        bool known = false;
        for (const char* k : kinds) known = known || layer.kind == k;
        if (!known) {
            fprintf(stderr, "%s:%d: unknown sound kind '%s'\n", recipesPath.c_str(), l.number,
                    layer.kind.c_str());
            return false;
        }
        // A word with '=' is an option, split at the first one; a word without it is the text,
        // where the last one wins. Note lists therefore need quotes in the source to stay one
        // word.
        for (size_t i = 2; i < l.words.size(); ++i) {
            size_t eq = l.words[i].find('=');
            if (eq == std::string::npos)
                layer.text = l.words[i];
            else
                layer.opt[l.words[i].substr(0, eq)] = l.words[i].substr(eq + 1);
        }
        // Consecutive lines with the same name become layers of one recipe, so lines that belong
        // together must stay adjacent.
        if (recipes.empty() || recipes.back().name != l.words[0]) recipes.push_back({l.words[0], {}});
        recipes.back().layers.push_back(layer);
    }
    // Each worker claims an index by incrementing this counter, so no recipe is rendered twice and
    // fast threads simply take more. The recipe list must not change while they run.
    std::atomic<size_t> next{0};
    // Workers only ever set this to false, so the order in which they finish does not matter. It
    // is read after all threads are joined.
    std::atomic<bool> ok{true};
    std::vector<std::thread> pool;
    for (int t = 0; t < std::max(1, threads); ++t) {
        pool.emplace_back([&]() {
            for (size_t i = next++; i < recipes.size(); i = next++) {
                std::vector<float> pcm;
                render(recipes[i], pcm);
                if (!encodeOgg(outDir + "/" + recipes[i].name + ".ogg", recipes[i].name, pcm)) ok = false;
            }
        });
    }
    for (auto& th : pool) th.join();
    printf("assetgen: %zu sounds encoded\n", recipes.size());
    fflush(stdout);
    return ok;
}

}  // namespace assetgen
