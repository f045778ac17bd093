// The speaker through ALSA: a square-wave tone on the default PCM device.
// Without a sound device it stays silent and reports nothing.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/speaker.h"

namespace platform {

class AlsaSpeaker : public Speaker {
 public:
  AlsaSpeaker() = default;
  ~AlsaSpeaker() override;
  AlsaSpeaker(const AlsaSpeaker&) = delete;
  AlsaSpeaker& operator=(const AlsaSpeaker&) = delete;

  void Sound(int hertz) override;
  void NoSound() override;

 private:
  bool ensureDevice();  // with mutex_ held
  void play();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::thread player_;
  void* pcm_ = nullptr;  // snd_pcm_t*, kept out of this header
  bool tried_ = false;
  bool stop_ = false;
  int hertz_ = 0;
};

}  // namespace platform
