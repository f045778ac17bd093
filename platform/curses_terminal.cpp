#include "platform/curses_terminal.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <langinfo.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstring>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "platform/cp437.h"
#include "platform/key_translation.h"
#include "platform/mouse_driver.h"
#include "platform/process_signals.h"

namespace platform {
namespace {

// Asks the terminal for 80 columns and 25 rows (xterm window operation).
constexpr char kResizeRequest[] = "\033[8;25;80t";
// Mouse reports for every motion (so the pointer follows), in SGR form,
// which curses decodes or takeEscape does; curses switches on the clicks.
constexpr char kMouseOn[] = "\033[?1003h\033[?1006h";
constexpr char kMouseOff[] = "\033[?1003l\033[?1006l";
// The rest of a mouse report comes at once; this only bridges a split read.
constexpr int kReportGapMs = 5;
constexpr char kTooSmall[] =
    "Bitte das Terminal auf mindestens 80 x 25 Zeichen vergr\xC3\xB6\xC3\x9F"
    "ern";

// PC colour n is curses colour kPcToCurses[n & 7] (PC 1 is blue, 4 red).
constexpr short kPcToCurses[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                  COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

void writeTerminal(const char* s);

// The colour pair of PC colours fg on bg (bg 0-7). With 16 colours each of
// the 128 combinations has its own pair; with 8, bright foregrounds share
// the pair of their dark colour (drawn bold), and white on black is pair 0,
// the terminal's default.
short pairNumber(bool colors16, int fg, int bg) {
  if (colors16) return static_cast<short>(1 + bg * 16 + fg);
  int idx = bg * 8 + (fg & 7);
  if (idx == 7 || idx >= COLOR_PAIRS) return 0;
  return static_cast<short>(idx < 7 ? idx + 1 : idx);
}

// The terminfo string `name`, or nothing when the terminal has none.
std::string capability(const char* name) {
  const char* s = tigetstr(name);
  return s && s != reinterpret_cast<const char*>(-1) ? s : "";
}

// The terminal went away (its input ended): end as on a hangup instead of
// reading nothing for ever.
[[noreturn]] void terminalGone() {
  std::raise(SIGHUP);
  std::_Exit(129);
}

void writeTerminal(const char* s) {
  ssize_t ignored = ::write(STDOUT_FILENO, s, std::strlen(s));
  (void)ignored;
}

// The colours of a PC attribute as an SGR sequence (the blink bit aside).
std::string sgrFor(uint8_t attr) {
  static constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  int fg = attr & 15;
  int bg = (attr >> 4) & 7;
  return "\033[0;" + std::to_string((fg & 8 ? 90 : 30) + kAnsi[fg & 7]) + ";" +
         std::to_string(40 + kAnsi[bg]) + "m";
}

// The cells from the top down to the last row that is not blank, in their
// colours, on a cleared screen; the shell goes on below them.
std::string screenAsText(const TextScreen::CellArray& cells) {
  int lastRow = 0;
  for (int row = 1; row <= kRows; ++row)
    for (int col = 1; col <= kColumns; ++col) {
      uint8_t ch = cells[static_cast<std::size_t>((row - 1) * kColumns + col - 1)].ch;
      if (ch != ' ' && ch != 0) lastRow = row;
    }
  std::string out = "\033[0m\033[2J\033[H";
  for (int row = 1; row <= lastRow; ++row) {
    int shownAttr = -1;
    for (int col = 1; col <= kColumns; ++col) {
      const Cell& cell = cells[static_cast<std::size_t>((row - 1) * kColumns + col - 1)];
      if (cell.attr != shownAttr) {
        out += sgrFor(cell.attr);
        shownAttr = cell.attr;
      }
      AppendUtf8(out, Cp437ToUnicode(cell.ch));
    }
    out += "\033[0m\r\n";
  }
  return out;
}

TerminalKey terminalKeyFor(int code) {
  if (code >= KEY_F(1) && code <= KEY_F(12))
    return static_cast<TerminalKey>(static_cast<int>(TerminalKey::F1) + (code - KEY_F(1)));
  switch (code) {
    case KEY_HOME:
      return TerminalKey::Home;
    case KEY_UP:
      return TerminalKey::Up;
    case KEY_PPAGE:
      return TerminalKey::PageUp;
    case KEY_LEFT:
      return TerminalKey::Left;
    case KEY_RIGHT:
      return TerminalKey::Right;
    case KEY_END:
    case KEY_LL:
      return TerminalKey::End;
    case KEY_DOWN:
      return TerminalKey::Down;
    case KEY_NPAGE:
      return TerminalKey::PageDown;
    case KEY_IC:
      return TerminalKey::Insert;
    case KEY_DC:
      return TerminalKey::Delete;
    case KEY_BACKSPACE:
      return TerminalKey::Backspace;
    case KEY_ENTER:
      return TerminalKey::Enter;
    default:
      return TerminalKey::Unknown;
  }
}

}  // namespace

CursesTerminal::CursesTerminal() {
  std::setlocale(LC_ALL, "");
  // Without a locale (LANG unset: the C locale) curses could not show the
  // box characters or umlauts at all; today's terminals speak UTF-8.
  if (std::strcmp(nl_langinfo(CODESET), "ANSI_X3.4-1968") == 0) std::setlocale(LC_CTYPE, "C.UTF-8");
  ::setenv("ESCDELAY", "25", 0);
  // The modes the terminal has now are the ones it gets back, however the
  // program ends.
  GuardTerminal(STDOUT_FILENO);
  initscr();
  SetLeaveSequence(std::string(kMouseOff) + capability("sgr0") + capability("cnorm") +
                   capability("rmkx") + capability("rmcup"));
  raw();  // Ctrl-C, Ctrl-S, Ctrl-Q and Ctrl-Z arrive as keys
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  // Sequences that terminals (tmux, the Linux console, rxvt) send for the
  // cursor block although their terminfo entry names others.
  static constexpr std::pair<const char*, int> kAlternateKeys[] = {
      {"\033[1~", KEY_HOME},  {"\033[7~", KEY_HOME},  {"\033[H", KEY_HOME},
      {"\033OH", KEY_HOME},   {"\033[4~", KEY_END},   {"\033[8~", KEY_END},
      {"\033[F", KEY_END},    {"\033OF", KEY_END},    {"\033[2~", KEY_IC},
      {"\033[3~", KEY_DC},    {"\033[5~", KEY_PPAGE}, {"\033[6~", KEY_NPAGE},
      {"\033[A", KEY_UP},     {"\033[B", KEY_DOWN},   {"\033[C", KEY_RIGHT},
      {"\033[D", KEY_LEFT},   {"\033OA", KEY_UP},     {"\033OB", KEY_DOWN},
      {"\033OC", KEY_RIGHT},  {"\033OD", KEY_LEFT},   {"\033OP", KEY_F(1)},
      {"\033OQ", KEY_F(2)},   {"\033OR", KEY_F(3)},   {"\033OS", KEY_F(4)},
      {"\033[11~", KEY_F(1)}, {"\033[12~", KEY_F(2)}, {"\033[13~", KEY_F(3)},
      {"\033[14~", KEY_F(4)},
  };
  for (const auto& [sequence, code] : kAlternateKeys)
    if (key_defined(sequence) == 0) define_key(sequence, code);
  set_escdelay(25);
  meta(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  leaveok(stdscr, FALSE);
  mouse_ = mousemask(ALL_MOUSE_EVENTS | REPORT_MOUSE_POSITION, nullptr) != 0;
  if (mouse_) {
    mouseinterval(0);  // presses and releases as they come, no click detection
    writeTerminal(kMouseOn);
  }
  if (has_colors()) {
    start_color();
    colors16_ = COLORS >= 16 && COLOR_PAIRS >= 129;
    if (!colors16_) assume_default_colors(COLOR_WHITE, COLOR_BLACK);
    const int foregrounds = colors16_ ? 16 : 8;
    for (int bg = 0; bg < 8; ++bg)
      for (int fg = 0; fg < foregrounds; ++fg)
        if (short pair = pairNumber(colors16_, fg, bg); pair != 0)
          init_pair(pair, static_cast<short>(kPcToCurses[fg & 7] + (fg & 8)), kPcToCurses[bg]);
  }
  if (tooSmall()) writeTerminal(kResizeRequest);
}

CursesTerminal::~CursesTerminal() {
  if (!suspended_) endwin();
  if (mouse_) writeTerminal(kMouseOff);
  ReleaseTerminal();
  if (finished_) {
    // Leave the shell in the program's last colours on a cleared screen.
    writeTerminal((sgrFor(exitAttr_) + "\033[2J\033[H").c_str());
  }
  if (leaveShown_) writeTerminal(screenAsText(leaveCells_).c_str());
}

void CursesTerminal::LeaveScreenInAttribute(uint8_t attr) {
  exitAttr_ = attr;
  finished_ = true;
}

void CursesTerminal::LeaveScreenShowing(const TextScreen& screen) {
  leaveCells_ = screen.Cells();
  leaveShown_ = true;
}

bool CursesTerminal::tooSmall() const {
  return LINES < kRows || COLS < kColumns;
}

void CursesTerminal::putCell(int column, int row, Cell cell) const {
  int fg = cell.attr & 15;
  int bg = (cell.attr >> 4) & 7;
  short pair = has_colors() ? pairNumber(colors16_, fg, bg) : 0;
  bool bold = has_colors() && !colors16_ && (fg & 8) != 0;
  wchar_t text[2] = {static_cast<wchar_t>(Cp437ToUnicode(cell.ch)), 0};
  cchar_t cc;
  setcchar(&cc, text, bold ? A_BOLD : A_NORMAL, pair, nullptr);
  mvadd_wch(row - 1, column - 1, &cc);
}

void CursesTerminal::draw(const TextScreen& screen) {
  for (int row = 1; row <= kRows; ++row)
    for (int col = 1; col <= kColumns; ++col) putCell(col, row, screen.GetCell(col, row));
  switch (screen.Cursor()) {
    case CursorShape::Hidden:
      curs_set(0);
      break;
    case CursorShape::Underline:
      curs_set(1);
      break;
    case CursorShape::Block:
      // Some terminals (tmux, screen) only show a hidden cursor again on the
      // normal-cursor sequence, which curs_set(2) alone does not send.
      if (curs_set(2) == 0) {
        curs_set(1);
        curs_set(2);
      }
      break;
  }
  if (pointer_.visible && pointer_.column >= 1 && pointer_.column <= kColumns &&
      pointer_.row >= 1 && pointer_.row <= kRows) {
    putCell(pointer_.column, pointer_.row,
            PointerCell(screen.GetCell(pointer_.column, pointer_.row), pointer_));
  }
  pointerMoved_ = false;
  move(screen.WhereY() - 1, screen.WhereX() - 1);
  wnoutrefresh(stdscr);
  doupdate();
}

void CursesTerminal::waitUntilBigEnough() {
  writeTerminal(kResizeRequest);
  while (tooSmall()) {
    erase();
    curs_set(0);
    mvaddnstr(0, 0, kTooSmall, COLS);
    refresh();
    wint_t ch;
    timeout(-1);
    // A resize, or a key that is dropped while we wait.
    errno = 0;
    if (get_wch(&ch) == ERR && errno != EINTR) terminalGone();
  }
  clear();
  shownVersion_ = 0;
  shownValid_ = false;
}

void CursesTerminal::Present(const TextScreen& screen) {
  if (suspended_) return;
  if (tooSmall()) waitUntilBigEnough();
  if (shown_ == &screen && shownVersion_ == screen.Version() && !pointerMoved_) return;
  shown_ = &screen;
  shownVersion_ = screen.Version();
  if (shownValid_ && shownCells_ == screen.Cells() && shownColumn_ == screen.WhereX() &&
      shownRow_ == screen.WhereY() && shownShape_ == screen.Cursor() && !pointerMoved_)
    return;
  shownCells_ = screen.Cells();
  shownColumn_ = screen.WhereX();
  shownRow_ = screen.WhereY();
  shownShape_ = screen.Cursor();
  shownValid_ = true;
  draw(screen);
}

bool CursesTerminal::poll(int waitMs) {
  timeout(waitMs);
  wint_t ch = 0;
  timespec before{};
  clock_gettime(CLOCK_MONOTONIC, &before);
  errno = 0;
  int kind = get_wch(&ch);
  if (kind == ERR) {
    // A read that waits without limit fails, but for a signal, only when
    // the input has ended. A timed wait that keeps ending early is the same
    // (polling loops must not spin on a closed terminal).
    if (errno == EINTR) return false;
    if (waitMs < 0) terminalGone();
    if (waitMs > 0) {
      timespec after{};
      clock_gettime(CLOCK_MONOTONIC, &after);
      long elapsedMs =
          (after.tv_sec - before.tv_sec) * 1000L + (after.tv_nsec - before.tv_nsec) / 1'000'000L;
      earlyTimeouts_ = elapsedMs * 2 < waitMs ? earlyTimeouts_ + 1 : 0;
      if (earlyTimeouts_ > 100) terminalGone();
    }
    return false;
  }
  earlyTimeouts_ = 0;
  if (kind != KEY_CODE_YES && ch == 27 && mouse_) {
    takeEscape();
    return true;
  }
  take(kind, ch);
  return true;
}

MouseReport CursesTerminal::Mouse() {
  // Everything the terminal has sent so far counts, not one event per poll.
  for (int i = 0; i < 1024 && poll(0); ++i) {
  }
  return tracker_.Take();
}

void CursesTerminal::take(int kind, wint_t ch) {
  if (kind == KEY_CODE_YES) {
    if (ch == KEY_MOUSE) {
      takeCursesMouse();
      return;
    }
    if (ch == KEY_RESIZE) {
      if (tooSmall()) waitUntilBigEnough();
      clearok(stdscr, TRUE);
      shownValid_ = false;
      if (shown_) {
        shownVersion_ = 0;
        Present(*shown_);
      }
      return;
    }
    for (uint8_t code : TranslateTerminalKey(terminalKeyFor(static_cast<int>(ch))))
      keys_.push_back(code);
    return;
  }
  for (uint8_t code : TranslateCharacter(static_cast<char32_t>(ch))) keys_.push_back(code);
}

void CursesTerminal::takeEscape() {
  std::string text = "\033";
  struct Input {
    int kind;
    wint_t ch;
  };
  std::vector<Input> after;
  for (;;) {
    timeout(kReportGapMs);
    wint_t ch = 0;
    int kind = get_wch(&ch);
    if (kind == ERR) break;
    after.push_back({kind, ch});
    if (kind == KEY_CODE_YES || ch >= 128) break;
    text.push_back(static_cast<char>(ch));
    SgrResult report = ParseSgrMouse(text);
    if (report.status == SgrStatus::Complete) {
      tracker_.Apply(report.event);
      return;
    }
    if (report.status == SgrStatus::NotMouse) break;
  }
  keys_.push_back(27);
  for (const Input& in : after) take(in.kind, in.ch);
}

void CursesTerminal::takeCursesMouse() {
  MEVENT e;
  if (getmouse(&e) != OK) return;
  MouseEvent event;
  event.column = e.x + 1;
  event.row = e.y + 1;
  struct Button {
    int bit;
    mmask_t pressed, released, clicked;
  };
  const Button buttons[] = {
      {kLeftButton, BUTTON1_PRESSED, BUTTON1_RELEASED,
       BUTTON1_CLICKED | BUTTON1_DOUBLE_CLICKED | BUTTON1_TRIPLE_CLICKED},
      {kMiddleButton, BUTTON2_PRESSED, BUTTON2_RELEASED,
       BUTTON2_CLICKED | BUTTON2_DOUBLE_CLICKED | BUTTON2_TRIPLE_CLICKED},
      {kRightButton, BUTTON3_PRESSED, BUTTON3_RELEASED,
       BUTTON3_CLICKED | BUTTON3_DOUBLE_CLICKED | BUTTON3_TRIPLE_CLICKED},
  };
  bool any = false;
  for (const Button& b : buttons) {
    event.button = b.bit;
    if (e.bstate & (b.pressed | b.clicked)) {
      event.kind = MouseEvent::Press;
      tracker_.Apply(event);
      any = true;
    }
    if (e.bstate & (b.released | b.clicked)) {
      event.kind = MouseEvent::Release;
      tracker_.Apply(event);
      any = true;
    }
  }
  if (!any) {
    event.kind = MouseEvent::Move;
    event.button = 0;
    tracker_.Apply(event);
  }
}

bool CursesTerminal::WaitForMouse(int waitMs) {
  poll(waitMs);
  return true;
}

void CursesTerminal::SetPointer(const MousePointer& pointer) {
  pointer_ = pointer;
  pointerMoved_ = true;
}

bool CursesTerminal::KeyAvailable(int waitMs) {
  if (keys_.empty()) poll(waitMs);
  return !keys_.empty();
}

uint8_t CursesTerminal::ReadKey() {
  while (keys_.empty()) poll(-1);
  uint8_t code = keys_.front();
  keys_.pop_front();
  return code;
}

void CursesTerminal::Bell() {
  beep();
}

void CursesTerminal::Suspend() {
  if (suspended_) return;
  def_prog_mode();
  endwin();
  if (mouse_) writeTerminal(kMouseOff);
  suspended_ = true;
}

void CursesTerminal::Resume() {
  if (!suspended_) return;
  reset_prog_mode();
  suspended_ = false;
  clearok(stdscr, TRUE);
  shownVersion_ = 0;
  shownValid_ = false;
  if (shown_) Present(*shown_);
  // After curses has sent its own mouse modes, which would override ours.
  if (mouse_) writeTerminal(kMouseOn);
}

}  // namespace platform
