#pragma once
// Where sound goes: the mixer on a real (or SDL dummy) device, or a null backend that plays nothing
// and advances every voice with the frame clock, so headless runs and tests see positions and ends
// exactly at the stepped times.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng::audio {

// A loaded sound: decoded samples for effects, an opened stream for music.
class Sound {
public:
    virtual ~Sound() = default;
    // Length in seconds (0 when unknown).
    virtual double length() const = 0;
    // The file it came from.
    const std::string& path() const { return path_; }

protected:
    explicit Sound(std::string path) : path_(std::move(path)) {}

private:
    std::string path_;
};

// One playing instance of a sound.
class Voice {
public:
    virtual ~Voice() = default;
    // Seconds into the sound.
    virtual double position() const = 0;
    // False once the sound has ended (not looping) or was stopped.
    virtual bool playing() const = 0;
    // True when another stream took the one music stream from this voice.
    virtual bool preempted() const { return false; }
    // Linear gain, already including bus and Master.
    virtual void set_gain(float gain) = 0;
    virtual void stop() = 0;
    // Called once per frame with the frame's length.
    virtual void advance(double dt) { (void)dt; }
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // True when sound reaches a device (the mixer), false for the null backend.
    virtual bool real() const = 0;
    // Loads a file; `stream` selects the one music stream. Null when it cannot be read (not logged here).
    virtual std::shared_ptr<Sound> load(const std::string& path, bool stream) = 0;
    // Starts a sound from `from` seconds at a linear gain; null when it cannot start.
    virtual std::unique_ptr<Voice> play(const std::shared_ptr<Sound>& sound, double from, bool loop,
                                        float gain) = 0;
    // A sound made of interleaved signed 16-bit samples in the output format (see output_format).
    virtual std::shared_ptr<Sound> from_samples(std::string name, std::vector<int16_t> samples, int rate,
                                                int channels) = 0;
    // The device's sample rate and channel count; false for the null backend (nothing to decode for).
    virtual bool output_format(int* rate, int* channels) const = 0;
    // Error text of the last failed load or play.
    virtual std::string last_error() const = 0;
    // Called by the server once a frame, before its players advance.
    virtual void frame() {}
};

// A backend that plays nothing and follows the frame clock. Lengths are read from the files.
std::unique_ptr<AudioBackend> make_null_backend();
// The SDL_mixer backend, run by the mixer module (mixer_module.h, opened here the first time); null
// (with `error` set) when the module cannot be opened or the audio device cannot be. With
// `audio_started`, the caller has already started SDL's audio part once for it, and the backend takes
// that over (and ends it when it goes, or at once when it cannot be made).
std::unique_ptr<AudioBackend> make_mixer_backend(std::string* error = nullptr, bool audio_started = false);

// The mixer backend opened on a worker thread once the first frame is drawn (the second frame()), so
// that the game's start does not wait for the mixer and the device. Until it is open, sounds
// load and play as stand-ins that start for real on the first advance after it is (from where they
// were asked to start); what needs the device itself (real(), output_format(), from_samples()) opens
// it at once and waits for it. A device or mixer module that cannot be opened logs one line and leaves
// a null backend in its place.
std::unique_ptr<AudioBackend> make_opening_mixer_backend();

// For the program's end: from now on a mixer backend taken down silences and frees everything but
// leaves its device to be closed by the system with the process. Closing it would wait for SDL's
// sound thread to drain its buffers, some 70 ms with nothing left to hear.
void leave_device_open_at_exit();
// True once a mixer backend has gone with its device left open: SDL must not then be quit as a
// whole (that would close the device and wait after all), only its other parts.
bool device_left_open();

// Length in seconds of a media file, read from its container; negative when it cannot be read.
double probe_length(const std::string& path);

}  // namespace eng::audio
