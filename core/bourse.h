#pragma once
// The purse: every coin the rooms hide, every price they ask, what the temple's challenges pay and
// what a small bonus gives. One place, so that the balance of the whole game reads at a glance and a
// test can check it (tests/test_bourse.cpp; docs/carte.md, section 6, lays it out in the order of play).
// The first four rooms and the three older challenges keep their numbers; the corridor, the bedroom,
// Vorgal's world and the three newer challenges are balanced against them.

namespace vorgal::bourse {

// Room 1, in front of the manor.
constexpr int GRAVATS = 37, TROU = 42;
// Room 2, the trolls' cellar.
constexpr int MUR = 53;
// Room 3, the living room: Mycrolas's secret, which only gives a colour the poem gives too.
constexpr int SECRET_DE_MYCROLAS = 150;
// Room 4, the library: the rat's hoard, Alminias's ransom, the deposit on the drawer's key.
constexpr int TROU_DU_RAT = 107, RANCON = 183, CAUTION = 137;
// Room 5, the corridor: enough under the flagstone and in the boot for the drawer's deposit, which the
// chain of the medallion asks for once the corridor is open.
constexpr int DALLE = 80, BOTTE = 55;
// Room 8, the bedroom: the coat and the slippers pay for Margot's letter.
constexpr int MANTEAU = 73, PANTOUFLES = 59, LETTRE_DE_MARGOT = 90;
// Room 9, Vorgal's world.
constexpr int CASQUE = 38, TRESOR = 250;

// A small bonus: PETIT_BONUS plus a draw of 0 to PETIT_BONUS_TIRAGES - 1.
constexpr int PETIT_BONUS = 5, PETIT_BONUS_TIRAGES = 5;

// The temple's challenges, for a right answer. Wrong answers cost 1 coin while the purse holds one.
// The older three: the extra letter, the music of words, the mystery number (its prize plus a draw of
// 0 or 1, and only when found in six guesses, which even the best play misses a third of the time).
constexpr int GAIN_LETTRE_EN_TROP = 2, GAIN_MUSIQUE = 3, GAIN_NOMBRE_MYSTERE = 8, GAIN_NOMBRE_MYSTERE_TIRAGES = 2;
// The newer three pay as much as the mystery number, without its luck: a mixed-up word, an animal put
// back in its expression, and each word of a family (a family has four or five).
constexpr int GAIN_ANAGRAMME = 8, GAIN_EXPRESSION = 8, GAIN_PAR_MOT_DE_LA_FAMILLE = 2;

}  // namespace vorgal::bourse
