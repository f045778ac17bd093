// The PC the program runs on: its screen, keyboard, clock, speaker, printer,
// files and command interpreter. The program reaches every platform service
// through this object; real and test backends plug in behind it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/clock.h"
#include "platform/command_interpreter.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/line_connection.h"
#include "platform/mouse_driver.h"
#include "platform/printer.h"
#include "platform/speaker.h"
#include "platform/system_clock.h"
#include "platform/text_screen.h"

namespace platform {

// How long a key poll lets the terminal wait, so polling loops sleep.
inline constexpr int kKeyPollMilliseconds = 10;
// The same for a mouse poll.
inline constexpr int kMousePollMilliseconds = 10;

// The devices besides the console. Each one left out is the machine's own
// stand-in, so a new device joins here with its default and no caller that
// does without it changes.
struct Devices {
  Clock* clock = nullptr;                     // the system's clock
  Speaker* speaker = nullptr;                 // silent
  Printer* printer = nullptr;                 // none: every write fails with 160
  CommandInterpreter* interpreter = nullptr;  // none: every run gives -1
};

class Machine {
 public:
  explicit Machine(Console& console, const Devices& devices = {});
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  TextScreen& Screen() { return screen_; }
  Console& Terminal() { return console_; }
  Clock& DosClock() { return clock_; }
  Speaker& PcSpeaker() { return speaker_; }
  Printer& LinePrinter() { return printer_; }
  CommandInterpreter& Interpreter() { return interpreter_; }
  Files& Disk() { return files_; }
  MouseDriver& Mouse() { return mouse_; }
  // The station's rotator and radio daemons; without them attached nothing
  // ever connects.
  LineConnection& RotatorLine() { return *rotatorLine_; }
  LineConnection& RigLine() { return *rigLine_; }
  void AttachStationLines(LineConnection& rotator, LineConnection& rig) {
    rotatorLine_ = &rotator;
    rigLine_ = &rig;
  }

  // Waiting: each of these shows the screen first.
  uint8_t ReadKey();
  bool KeyPressed();  // waits a few milliseconds when no key is there
  // Waits at most that long for a key, returning as soon as one comes.
  bool KeyPressedWithin(int milliseconds);
  void Delay(int milliseconds);
  // Lets the terminal wait a few milliseconds for the mouse, so that loops
  // polling the mouse driver sleep; keys that come stay queued.
  void WaitForMouse();

  // Sends the screen to the terminal now.
  void Present();

 private:
  struct SilentSpeaker : Speaker {
    void Sound(int) override {}
    void NoSound() override {}
  };
  struct NoInterpreter : CommandInterpreter {
    int Run(const std::string&) override { return -1; }
  };

  // The stand-ins come first: the references below may bind to them.
  SystemClock ownClock_;
  SilentSpeaker ownSpeaker_;
  Printer ownPrinter_{""};
  NoInterpreter ownInterpreter_;

  TextScreen screen_;
  Console& console_;
  Clock& clock_;
  Speaker& speaker_;
  Printer& printer_;
  CommandInterpreter& interpreter_;
  Files files_;
  MouseDriver mouse_{console_};
  NoConnection noLine_;
  LineConnection* rotatorLine_ = &noLine_;
  LineConnection* rigLine_ = &noLine_;
};

}  // namespace platform
