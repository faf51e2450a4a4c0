// The watcher of the flags and the bag: the search over game states trusts it to see every look.
#include <gtest/gtest.h>

#include <string>

#include "core/etat.h"

namespace vorgal::test {
namespace {

// Writes each report as a token plus a space, so a case's expected string fixes both which reports
// come and their order.
struct Carnet final : Temoin {
  void drapeau(std::size_t k) override { vu += "d" + std::to_string(k) + " "; }
  void objet(int o) override { vu += "o" + std::to_string(o) + " "; }
  void plein() override { vu += "plein "; }
  void sac() override { vu += "sac "; }
  std::string vu;
};

TEST(Temoin, VoitCeQueLeJeuRegarde) {
  Etat e;
  // The pockets are filled before any watcher is attached, so this setup leaves nothing in the
  // log.
  e.poches = Poches::Tableau{4, 9, 0, 0, 0, 0, 0};
  Carnet c;
  e.drapeaux.observer(&c);
  e.poches.observer(&c);
  // Reads go through this const view, so the cases show that reads are reported as well as writes.
  const Etat& lu = e;
  struct Cas {
    const char* nom;
    void (*regard)(Etat&, const Etat&);
    const char* vu;
  };
  const Cas cas[] = {
      {"flag written", [](Etat& m, const Etat&) { m.drapeaux[12] = 3; }, "d12 "},
      {"flag read", [](Etat&, const Etat& l) { (void)l.drapeaux[40]; }, "d40 "},
      {"object looked for", [](Etat&, const Etat& l) { (void)l.poches.contient(9); }, "o9 "},
      {"bag full?", [](Etat&, const Etat& l) { (void)l.poches.pleine(); }, "plein "},
      {"pocket holding an object", [](Etat&, const Etat& l) { EXPECT_EQ(l.poches.dans(1), 9); }, "o9 "},
      {"empty pocket: where the others are", [](Etat&, const Etat& l) { EXPECT_EQ(l.poches.dans(5), 0); }, "sac "},
      {"object added", [](Etat& m, const Etat&) { m.poches.ajouter(7); }, "plein o7 "},
      {"object taken out", [](Etat& m, const Etat&) { m.poches.retirer(4); }, "o4 "},
      {"pocket by number", [](Etat&, const Etat& l) { (void)l.poches[0]; }, "sac "},
      {"saving or comparing", [](Etat&, const Etat& l) { (void)Drapeaux::Tableau(l.drapeaux); }, ""},
  };
  // The log is cleared before each case, so each expected string holds only that case's reports.
  for (const Cas& k : cas) {
    c.vu.clear();
    k.regard(e, lu);
    EXPECT_EQ(c.vu, k.vu) << k.nom;
  }
  // The cases ran in order: 7 went into the first empty pocket, index 2, and removing 4 then
  // emptied index 0.
  EXPECT_EQ(static_cast<const Poches::Tableau&>(e.poches), (Poches::Tableau{0, 9, 7, 0, 0, 0, 0}));
}

TEST(Temoin, UneCopieGardeLesValeursSansLeTemoin) {
  Etat e;
  Carnet c;
  e.drapeaux.observer(&c);
  e.poches.observer(&c);
  e.drapeaux[3] = 2;
  // The copy takes the values but not the watcher, so writes to it log nothing.
  Etat copie = e;
  c.vu.clear();
  copie.drapeaux[3] = 5;
  copie.poches.ajouter(1);
  EXPECT_EQ(c.vu, "");
  EXPECT_EQ(e.drapeaux[3], 2);
  // Assignment brings over the copy's values but keeps e's own watcher, so the read below still
  // reports d3.
  e = copie;  // assigned values, and still watched
  c.vu.clear();
  EXPECT_EQ(e.drapeaux[3], 5);
  EXPECT_EQ(c.vu, "d3 ");
}

TEST(Temoin, UnSacPleinPerdLObjetAjoute) {
  Poches p(Poches::Tableau{1, 2, 3, 4, 5, 6, 7});
  EXPECT_TRUE(p.pleine());
  // All seven pockets are full, so 8 is dropped; once 3 leaves index 2, the next 8 lands there.
  p.ajouter(8);
  EXPECT_FALSE(p.contient(8));
  p.retirer(3);
  p.ajouter(8);
  EXPECT_EQ(p.dans(2), 8);
}

}  // namespace
}  // namespace vorgal::test
