// The codes a DOS program reads from the keyboard: a character code, or 0
// and then the scan code of an extended key. Every backend and the editor
// name them from here, so that a key means one thing everywhere.
#pragma once

#include <cstdint>

namespace ostrovan::pc {

// Character codes of keys that have no printable character.
namespace key {
inline constexpr std::uint8_t Extended = 0;  // a scan code follows
inline constexpr std::uint8_t Backspace = 8;
inline constexpr std::uint8_t Tab = 9;
inline constexpr std::uint8_t CtrlEnter = 10;
inline constexpr std::uint8_t Enter = 13;
inline constexpr std::uint8_t CtrlY = 25;
inline constexpr std::uint8_t CtrlZ = 26;
inline constexpr std::uint8_t Esc = 27;
}  // namespace key

// Scan codes of the extended keys.
namespace scan {
inline constexpr std::uint8_t ShiftTab = 15;
inline constexpr std::uint8_t F1 = 59;  // F2..F10 follow: 60..68
inline constexpr std::uint8_t F2 = F1 + 1;
inline constexpr std::uint8_t F10 = F1 + 9;
inline constexpr std::uint8_t Home = 71;
inline constexpr std::uint8_t Up = 72;
inline constexpr std::uint8_t PgUp = 73;
inline constexpr std::uint8_t Left = 75;
inline constexpr std::uint8_t Right = 77;
inline constexpr std::uint8_t End = 79;
inline constexpr std::uint8_t Down = 80;
inline constexpr std::uint8_t PgDn = 81;
inline constexpr std::uint8_t Ins = 82;
inline constexpr std::uint8_t Del = 83;
}  // namespace scan

}  // namespace ostrovan::pc
