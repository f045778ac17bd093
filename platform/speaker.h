// The PC speaker: a tone of a given frequency, on until switched off.
#pragma once

namespace platform {

class Speaker {
 public:
  virtual ~Speaker() = default;
  virtual void Sound(int hertz) = 0;
  virtual void NoSound() = 0;
};

}  // namespace platform
