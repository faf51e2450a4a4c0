// Saved games: the file line by line, refused files, failed writes, and the toolbox.
#include <set>

#include "partie.h"
#include "platform/headless/disque_plein.h"
#include "saves/sauvegarde.h"

namespace vorgal::test {
namespace {

namespace fs = std::filesystem;

// The toolbox's reply when the player answers NO (left button) to reloading a game; a CR separates
// its two lines of text.
const std::string CHARGER_ANNULE = "Bon, j'annule le chargement de ce jeu.\rTu changes souvent d'avis !!!";

// The lines of a file, without their CR LF; a line that lacks it fails the test.
std::vector<std::string> lignes(const std::string& octets) {
  // Cuts after each CR LF and jumps the two bytes, so "a\r\nb\r\n" gives {"a", "b"} and empty
  // input gives no lines; a tail without CR LF is reported and dropped.
  std::vector<std::string> l;
  std::size_t debut = 0;
  while (debut < octets.size()) {
    const auto fin = octets.find("\r\n", debut);
    if (fin == std::string::npos) {
      ADD_FAILURE() << "a line without CR LF: " << octets.substr(debut);
      break;
    }
    l.push_back(octets.substr(debut, fin - debut));
    debut = fin + 2;
  }
  return l;
}

// Inverse of lignes: every line, the last included, gets its CR LF, so lignes(joindre(l)) gives
// back l as long as no element holds CR LF itself.
std::string joindre(const std::vector<std::string>& l) {
  std::string o;
  for (const auto& x : l) o += x + "\r\n";
  return o;
}

// Binary mode keeps the CR LF pairs as they are; a file that cannot be opened reads as an empty
// string.
std::string lire(const fs::path& f) {
  std::ifstream i(f, std::ios::binary);
  return {std::istreambuf_iterator<char>(i), std::istreambuf_iterator<char>()};
}

// The temporary stream truncates the file, writes the bytes untranslated and closes at the end of
// the statement.
void ecrire(const fs::path& f, const std::string& octets) { std::ofstream(f, std::ios::binary) << octets; }

// A generator whose first draw gives this flag offset.
std::uint32_t graine_pour_decalage(int decalage) {
  // Tries seeds 0, 1, 2 and so on until the first draw of entier(4) matches, so the search only
  // ends for an offset that draw can produce.
  for (std::uint32_t g = 0;; ++g)
    if (Hasard(g).entier(4) == decalage) return g;
}

// A record unlike a new game's, so that any field lost on the way shows.
Sauvegarde exemple() {
  // Room 3, 10 coins, flags, pockets, reserved strings and challenge positions all differ from a
  // default Etat, so a round trip that drops or mixes up a field fails an equality check.
  Sauvegarde s;
  s.salle = 3;
  s.score = Pieces::entieres(10);
  // Flags no room owns, so that entering a room with them stays quiet.
  s.drapeaux[50] = 1;
  s.drapeaux[60] = 4;
  s.drapeaux[117] = 2;
  s.poches = {2, 0, 9, 0, 0, 0, 40};
  s.reserve_chaines = {"000000", "00000", "0000", "0000", "......"};
  s.reserve_octet_1 = 1;
  s.questions_epreuves = {0, 7, 3, 0, 0, 0};
  return s;
}

// The file of exemple() with offset 0: flag i is written as i's value.
std::vector<std::string> fichier_exemple() {
  // With offset 0 each flag line holds the flag's own value, so the cases below can overwrite a
  // file line with a known number and predict what is read back.
  Hasard h(graine_pour_decalage(0));
  return lignes(composer_sauvegarde(exemple(), h));
}

// --- The file

TEST(FichierSauvegarde, ScoreNulSlotZeroEtLignesFixes) {
  // A fresh game in its own temporary data folder; slot k is the file "k.sav" under datas2().
  Partie p;
  EXPECT_FALSE(emplacement_occupe(p.jeu, 0));
  ASSERT_TRUE(ecrire_sauvegarde(p.jeu, 0));
  EXPECT_TRUE(emplacement_occupe(p.jeu, 0));
  EXPECT_FALSE(emplacement_occupe(p.jeu, 1));
  const std::string octets = lire(p.jeu.datas2() / "0.sav");
  const auto l = lignes(octets);
  // A save always has 224 lines, whatever the state.
  ASSERT_EQ(l.size(), 224u);
  // The two score copies are 777 and 987 plus 3 per coin, here with 0 coins; the offset never
  // touches them.
  EXPECT_EQ(l[1], " 777 ");
  EXPECT_EQ(l[130], " 987 ");
  // A plain copy of the score, written but never read back (see
  // LesLignesApres163NeSontJamaisLues).
  EXPECT_EQ(l[214], "0");
  // Single-byte text: the accents are Windows-1252 bytes, not UTF-8.
  EXPECT_EQ(l[215], "Merci de ne pas toucher \xE0 ce fichier. O\xF9 serait l'int\xE9r\xEAt du jeu sinon ?");
  EXPECT_EQ(l[216], "Le Manoir de Vorgal");
  // Checks only the closing block after the notice, which itself ends in a question mark.
  for (std::size_t i = 216; i < 224; ++i) {
    EXPECT_FALSE(l[i].empty());
    // No e-mail, nothing a reader would split, nothing the code page had to replace.
    EXPECT_EQ(l[i].find_first_of("@,\"?"), std::string::npos) << l[i];
  }
  EXPECT_EQ(lire_sauvegarde(p.jeu, 0), ResultatLecture::chargee);
  // Loading restores the zero score that was written.
  EXPECT_EQ(p.etat().score, Pieces());
}

TEST(FichierSauvegarde, ScoreDixAvecDecalageDeuxEtOrdreDesTirages) {
  // The seed is chosen so that composer_sauvegarde's first draw gives offset 2.
  const std::uint32_t graine = graine_pour_decalage(2);
  Hasard h(graine);
  const auto l = lignes(composer_sauvegarde(exemple(), h));
  ASSERT_EQ(l.size(), 224u);
  // The offset line is 57 plus the offset: 57 + 2 = 59.
  EXPECT_EQ(l[0], "59");
  EXPECT_EQ(l[1], " 807 ");
  // Flags are stored as value plus offset: flag 0 (value 0) gives 2, and flag 50 (value 1) gives
  // 3.
  EXPECT_EQ(l[2], " 2 ");       // flag 0
  EXPECT_EQ(l[2 + 50], " 3 ");  // flag 50, of value 1
  EXPECT_EQ(l[122], " 3 ");     // the room, without offset
  EXPECT_EQ(l[123], " 2 ");     // pocket 0, without offset
  EXPECT_EQ(l[130], " 1017 ");
  EXPECT_EQ(l[214], "10");
  EXPECT_EQ(l[147], "000000");
  EXPECT_EQ(l[157], " 7 ");  // questions_epreuves(1)
  // The same generator, drawn in the file's order: offset, 16 fillers, 51 fillers.
  Hasard rejoue(graine);
  // Skips the offset draw, so the next draws line up with the fillers in the order the writer used
  // them.
  rejoue.entier(4);
  // Streaming i + 1 reports the 1-based file line on failure.
  for (int i = 131; i < 147; ++i) EXPECT_EQ(l[i], " " + std::to_string(rejoue.entier(100)) + " ") << i + 1;
  for (int i = 163; i < 214; ++i) EXPECT_EQ(l[i], std::to_string(57 + rejoue.entier(900))) << i + 1;
}

TEST(FichierSauvegarde, AllerRetourDeTousLesChamps) {
  Partie p;
  Sauvegarde s = exemple();
  // A flag at 255 forces offset 0 (offset line "57"), since any shift would push it past a byte,
  // which the reader refuses.
  s.drapeaux[40] = 255;  // leaves no room for an offset
  s.score = Pieces::entieres(1234);
  // UTF-8 in the source; the file stores it as Windows-1252, so "œ" becomes the single byte 0x9C.
  s.reserve_chaines[0] = "Château à l'œil";
  s.reserves = {-5, 0, 32767};
  s.questions_epreuves = {0, 12, 4, 0, 0, -1};
  s.reserve_octet_2 = 9;
  // The record goes into the live state because ecrire_sauvegarde saves the game's state, not a
  // Sauvegarde.
  s.appliquer(p.etat());
  ASSERT_TRUE(ecrire_sauvegarde(p.jeu, 2));
  EXPECT_EQ(Sauvegarde::de(p.etat()), s);  // writing shifts nothing for good
  const auto l = lignes(lire(p.jeu.datas2() / "2.sav"));
  EXPECT_EQ(l[0], "57");
  EXPECT_EQ(l[147],
            "Ch\xE2teau \xE0 l'\x9C"
            "il");
  // Resets the state to a default Etat's record, so the load below must restore every field by
  // itself.
  Sauvegarde::de(Etat{}).appliquer(p.etat());
  EXPECT_EQ(lire_sauvegarde(p.jeu, 2), ResultatLecture::chargee);
  EXPECT_EQ(Sauvegarde::de(p.etat()), s);
}

TEST(FichierSauvegarde, DeuxSauvegardesNeDifferentQueLaOuLeFormatLePermet) {
  Partie p;
  // exemple() has no flag at 255, so the offset is free to change between files.
  exemple().appliquer(p.etat());
  ASSERT_TRUE(ecrire_sauvegarde(p.jeu, 0));
  // The writer reseeds from the clock: draws in between change nothing at the same second.
  for (int i = 0; i < 5; ++i) p.jeu.hasard().r();
  ASSERT_TRUE(ecrire_sauvegarde(p.jeu, 1));
  EXPECT_EQ(lire(p.jeu.datas2() / "0.sav"), lire(p.jeu.datas2() / "1.sav"));
  // One second later the clock gives a new seed, so the offset and the fillers can change.
  p.h.horloge_ms += 1000;
  ASSERT_TRUE(ecrire_sauvegarde(p.jeu, 2));
  const auto a = lignes(lire(p.jeu.datas2() / "0.sav")), b = lignes(lire(p.jeu.datas2() / "2.sav"));
  ASSERT_EQ(a.size(), b.size());
  int fillers_differents = 0;
  for (int n = 1; n <= 224; ++n) {
    const auto i = static_cast<std::size_t>(n - 1);
    if (a[i] == b[i]) continue;
    // Only the offset, the 120 shifted flag lines and the two filler blocks may differ; the
    // scores, room, pockets, strings and closing block must match byte for byte.
    const bool permis = n == 1 || (n >= 3 && n <= 122) || (n >= 132 && n <= 147) || (n >= 164 && n <= 214);
    EXPECT_TRUE(permis) << "line " << n << ": " << a[i] << " / " << b[i];
    fillers_differents += n >= 132;
  }
  EXPECT_GT(fillers_differents, 0);
}

TEST(FichierSauvegarde, ControleDesDeuxCopiesDuScore) {
  struct Cas {
    const char* nom;
    std::vector<std::pair<int, std::string>> lignes;  // line number, new content
    bool coherent;
    int score;
  };
  // A copy that differs by a non-multiple of 3, or copies that disagree, are read as incoherent
  // and give score 0: 837 and 1047 both mean 20 coins, but 808 and 1018 are a third of a coin past
  // 10 in both copies.
  const std::vector<Cas> cas = {
      {"intact", {}, true, 10},
      {"line 2 alone, +3", {{2, " 810 "}}, false, 0},
      {"line 2 alone, +1: a third of a coin", {{2, " 808 "}}, false, 0},
      {"line 131 alone", {{131, " 1020 "}}, false, 0},
      {"both raised by 30", {{2, " 837 "}, {131, " 1047 "}}, true, 20},
      {"both raised by 1: thirds do not survive the currency", {{2, " 808 "}, {131, " 1018 "}}, false, 0},
      {"blanks are not significant", {{2, "807"}, {131, "  1017\t"}}, true, 10},
  };
  for (const Cas& c : cas) {
    // A fresh offset-0 file for each case, so edits never pile up.
    auto l = fichier_exemple();
    for (const auto& [n, t] : c.lignes) l[static_cast<std::size_t>(n - 1)] = t;
    // analyser_sauvegarde parses the bytes without a game; an empty optional means the file was
    // refused.
    const auto lu = analyser_sauvegarde(joindre(l));
    ASSERT_TRUE(lu.has_value()) << c.nom;
    EXPECT_EQ(lu->coherent, c.coherent) << c.nom;
    EXPECT_EQ(lu->contenu.score, Pieces::entieres(c.score)) << c.nom;
    // Only the score pays for a tampered file.
    EXPECT_EQ(lu->contenu.drapeaux, exemple().drapeaux) << c.nom;
    EXPECT_EQ(lu->contenu.salle, 3) << c.nom;
  }
}

TEST(FichierSauvegarde, LesLignesApres163NeSontJamaisLues) {
  // The reference parse of the untouched file.
  const auto base = fichier_exemple();
  const auto attendu = analyser_sauvegarde(joindre(base));
  ASSERT_TRUE(attendu.has_value());
  auto brouille = base;
  for (std::size_t i = 163; i < brouille.size(); ++i) brouille[i] = "n'importe quoi, \"vraiment\" \xFF";
  auto coupe = std::vector<std::string>(base.begin(), base.begin() + 163);
  // The same 163 lines with the final CR LF cut off: the last read line may end at end of file.
  const std::string sans_fin = joindre(coupe).substr(0, joindre(coupe).size() - 2);  // last line without CR LF
  auto long_ = base;
  long_.insert(long_.end(), 50, "encore");
  std::string lf;  // a file whose lines end in LF alone
  // The reader also accepts lines that end in LF alone.
  for (const auto& x : base) lf += x + "\n";
  for (const std::string& f : {joindre(brouille), joindre(coupe), sans_fin, joindre(long_), lf}) {
    const auto lu = analyser_sauvegarde(f);
    ASSERT_TRUE(lu.has_value());
    EXPECT_EQ(lu->contenu, attendu->contenu);
    EXPECT_TRUE(lu->coherent);
  }
}

TEST(FichierSauvegarde, UnFichierMalformeNeToucheARien) {
  struct Cas {
    const char* nom;
    std::vector<std::pair<int, std::string>> lignes;
    // Default 224 keeps the whole file; resize can only shorten it here.
    int garder = 224;  // lines kept
  };
  const std::vector<Cas> cas = {
      {"empty", {}, 0},
      {"short by one line", {}, 162},
      {"offset line not a number", {{1, "abc"}}},
      {"offset out of range", {{1, "61"}}},
      {"flag not a number", {{5, "trois"}}},
      {"flag line above a byte", {{3, " 256 "}}},
      {"flag below the offset", {{1, "58"}}},
      {"flag with a fraction", {{7, " 1.5 "}}},
      {"room 0", {{123, " 0 "}}},
      {"room 6", {{123, " 6 "}}},
      {"room 10", {{123, " 10 "}}},
      {"pocket negative", {{124, " -1 "}}},
      {"score with an exponent", {{2, " 8.07E2 "}}},
      {"score negative in both copies", {{2, " 747 "}, {131, " 957 "}}},
      {"score fractional in both copies", {{2, " 808.5 "}, {131, " 1018.5 "}}},
      {"score too long a number", {{2, " 123456789012345 "}}},
      {"control copy not a number", {{131, ""}}},
      {"reserved byte out of range", {{153, " 256 "}}},
      {"reserved integer too large", {{154, " 32768 "}}},
      {"challenge position too large", {{158, " 40000 "}}},
      {"last read line not a number", {{163, "x"}}},
  };
  // The live state gets distinctive values so that any partial load would show.
  Partie p;
  p.etat().score = Pieces::entieres(42);
  p.etat().drapeaux[9] = 1;
  p.etat().poches[0] = 5;
  p.etat().questions_epreuves[2] = 6;
  const Etat avant = p.etat();
  // Slot 3 has no file: the load is refused and the state stays as it was.
  EXPECT_EQ(lire_sauvegarde(p.jeu, 3), ResultatLecture::refusee) << "no file";
  for (const Cas& c : cas) {
    // Each case starts from the same state, so one bad load cannot hide another.
    p.etat() = avant;
    auto l = fichier_exemple();
    for (const auto& [n, t] : c.lignes) l[static_cast<std::size_t>(n - 1)] = t;
    // Cuts to garder lines after the edits are applied.
    l.resize(static_cast<std::size_t>(c.garder));
    ecrire(p.jeu.datas2() / "4.sav", joindre(l));
    EXPECT_EQ(lire_sauvegarde(p.jeu, 4), ResultatLecture::refusee) << c.nom;
    // Compares whole records, so a refused file may not change even one field.
    EXPECT_EQ(Sauvegarde::de(p.etat()), Sauvegarde::de(avant)) << c.nom;
  }
  // The unedited file does load, so the refusals above come from the edits.
  ecrire(p.jeu.datas2() / "4.sav", joindre(fichier_exemple()));
  EXPECT_EQ(lire_sauvegarde(p.jeu, 4), ResultatLecture::chargee);
  // Loading offset 0 with no changes gives back exemple() exactly, offset removed.
  EXPECT_EQ(Sauvegarde::de(p.etat()), exemple());
}

TEST(FichierSauvegarde, EcritureImpossible) {
  {
    // datas2 is a plain file: nothing can be created under it, even as root.
    Partie p;
    // Replaces the data folder with a plain file of the same name.
    fs::remove_all(p.jeu.datas2());
    ecrire(p.jeu.datas2(), "pas un dossier");
    EXPECT_FALSE(ecrire_sauvegarde(p.jeu, 1));
    // A failed write does not leave the slot looking used.
    EXPECT_FALSE(emplacement_occupe(p.jeu, 1));
  }
  {
    // A full disk, as the file size limit makes it: the earlier save survives whole.
    Partie p;
    ASSERT_TRUE(ecrire_sauvegarde(p.jeu, 1));
    const std::string ancien = lire(p.jeu.datas2() / "1.sav");
    p.etat().score = Pieces::entieres(99);
    // A new second gives a new seed, so the new file would differ from the old one.
    p.h.horloge_ms += 5000;
    bool ecrit = true;
    {
      // The limit holds only inside this block and is lifted when plein goes out of scope.
      DisquePlein plein;  // no test output while it holds: a log file would be cut too
      ecrit = ecrire_sauvegarde(p.jeu, 1);
    }
    EXPECT_FALSE(ecrit);
    // The old file is still intact, byte for byte.
    EXPECT_EQ(lire(p.jeu.datas2() / "1.sav"), ancien);
    std::set<std::string> restes;
    for (const auto& f : fs::directory_iterator(p.jeu.datas2())) restes.insert(f.path().filename().string());
    // No other file is left behind in the folder.
    EXPECT_EQ(restes, std::set<std::string>{"1.sav"});
  }
}

TEST(FichierSauvegarde, PageDeCode) {
  // UTF-8 in, one Windows-1252 byte per character out.
  EXPECT_EQ(vers_cp1252("àéœ€…"), "\xE0\xE9\x9C\x80\x85");
  EXPECT_EQ(depuis_cp1252("\xE0\xE9\x9C\x80\x85"), "àéœ€…");
  // Each character with no Windows-1252 byte, and each truncated UTF-8 sequence, becomes one "?".
  EXPECT_EQ(vers_cp1252("日\xC3"), "??");  // outside the code page, and a broken sequence
  // Every one of the 256 bytes survives decoding to UTF-8 and encoding back.
  for (int b = 0; b < 256; ++b) {
    const std::string o(1, static_cast<char>(b));
    EXPECT_EQ(vers_cp1252(depuis_cp1252(o)), o) << b;
  }
}

// --- The toolbox

struct Boite {
  // Drives the toolbox window; ouvrir must run before the other members, which go through f.
  explicit Boite(Partie& p) : p(p) {}
  Partie& p;
  Fenetre* f = nullptr;

  void ouvrir() {
    // Clicking the floppy disk and running the event loop opens the toolbox; the active window
    // must then be the one named "chargement".
    p.presser(*p.jeu.disquette);
    p.jouer();
    f = p.jeu.bureau().active();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->nom, "chargement");
  }
  // Index -1 is for single controls such as "continuer" and "fin"; indexed controls run from 0 to
  // 4, shown as slots 1 to 5. The pointer from trouver is dereferenced as is.
  Controle& c(const std::string& nom, int index = -1) { return *f->trouver(nom, index); }
  const std::string& commentaire() { return c("commentaire").texte; }
  void presser(const std::string& nom, int index, int bouton) {
    // Each press runs the loop, so its effects show up before the next check.
    p.presser(c(nom, index), bouton, f);
    p.jouer();
  }
  // Question, then answer.
  void deux_fois(const std::string& nom, int index, int reponse) {
    // The asking press's button does not matter (see SauverLeJeuQuatre); only the answer's button
    // counts.
    presser(nom, index, GAUCHE);
    presser(nom, index, reponse);
  }
};

TEST(BoiteOutils, ActivationSansFichier) {
  Partie p;
  // The room's window title, to check that it is kept while the toolbox replaces it.
  const std::string titre_salle = p.h.titres.back();
  Boite b(p);
  b.ouvrir();
  EXPECT_EQ(b.f->r, (Rect{0, 0, 600, 400}));
  EXPECT_EQ(p.h.titres.back(), "La Boîte à Outils Maudite de Vorgal");
  // The session keeps the room's title so it can be put back when the box closes.
  EXPECT_EQ(p.session().titre_fenetre, titre_salle);
  EXPECT_EQ(p.ligne(),
            "Tu peux ici décider de ton futur immédiat ! Alors, tu choisis quoi ?\rSauver, Charger, Continuer ou "
            "Quitter ?");
  EXPECT_EQ(b.commentaire(),
            "Désigne le numéro du jeu à SAUVER ou CHARGER\r(ou bien les boutons Continuer le jeu ou Quitter le jeu)");
  EXPECT_EQ(b.c("sauvegarde").texte,
            "Chiffre BLEU = Emplacement de sauvegarde vide\rChiffre ROUGE = Une sauvegarde existe déjà dans cet "
            "emplacement.");
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(b.c("sauver_jeu", k).texte, std::to_string(k + 1));
    // All slots empty: save digits show 1 to 5 in blue, load digits show "X" in blue and are
    // inactive.
    EXPECT_EQ(b.c("sauver_jeu", k).couleur, BLEU);
    EXPECT_EQ(b.c("charger_jeu", k).texte, "X");
    EXPECT_EQ(b.c("charger_jeu", k).couleur, BLEU);
    EXPECT_FALSE(b.c("charger_jeu", k).actif);
  }
  // An empty slot's load digit takes no press.
  const Rect x = b.c("charger_jeu", 2).r;
  // A right click in the middle of the inactive "3" load digit.
  p.h.appuyer(x.x + x.w / 2, x.y + x.h / 2, DROIT);
  p.jouer();
  EXPECT_EQ(p.session().question_en_cours, 0);
  // Opening puts the cursor at the window's centre (300, 200) and keeps it inside the 600×400
  // window.
  EXPECT_EQ(p.h.placements.back(), (std::pair<int, int>{300, 200}));
  EXPECT_EQ(p.h.confinement, (Rect{0, 0, 600, 400}));
  EXPECT_GE(p.h.compteur_curseur, 0);
}

TEST(BoiteOutils, ActivationTrouveLesSauvegardes) {
  Partie p;
  ASSERT_TRUE(ecrire_sauvegarde(p.jeu, 0));
  p.etat().salle = 3;
  // Slot 3 (shown as 4) is saved in room 3 and slot 0 in the starting room.
  ASSERT_TRUE(ecrire_sauvegarde(p.jeu, 3));
  // A file the toolbox cannot read still shows when it was written.
  ecrire(p.jeu.datas2() / "4.sav", "abîmé");
  Boite b(p);
  b.ouvrir();
  // Under each slot, where its game is and when it was saved.
  const auto date = [&](int k) {
    // date_de gives the file's local write time; the preview shows it as day/month and hour, such
    // as "05/03 9h07".
    const DateLocale d = *date_de(p.jeu.datas2() / (std::to_string(k) + ".sav"));
    char t[32];
    std::snprintf(t, sizeof t, "%02d/%02d %dh%02d", d.jour, d.mois, d.heure, d.minute);
    return std::string(t);
  };
  EXPECT_EQ(b.c("apercu", 0).texte, "Jardin|" + date(0));
  EXPECT_EQ(b.c("apercu", 3).texte, "Salon|" + date(3));
  // A file that cannot be parsed still gets a preview, with "?" for the room.
  EXPECT_EQ(b.c("apercu", 4).texte, "?|" + date(4));
  EXPECT_EQ(b.c("apercu", 1).texte, "");
  // Slot 4 holds the damaged file, so it is left out of the colour checks.
  for (int k = 0; k < 4; ++k) {
    const bool occupe = k == 0 || k == 3;
    EXPECT_EQ(b.c("sauver_jeu", k).couleur, occupe ? ROUGE : BLEU) << k;
    EXPECT_EQ(b.c("charger_jeu", k).couleur, occupe ? ROUGE : BLEU) << k;
    EXPECT_EQ(b.c("charger_jeu", k).texte, occupe ? std::to_string(k + 1) : "X") << k;
    EXPECT_EQ(b.c("charger_jeu", k).actif, occupe) << k;
  }
}

TEST(BoiteOutils, SauverLeJeuQuatre) {
  Partie p;
  Boite b(p);
  b.ouvrir();
  // Clears the recorded waits so that only this press's waits are checked.
  p.h.attentes.clear();
  b.presser("sauver_jeu", 3, DROIT);  // the asking press reads no button
  EXPECT_EQ(b.commentaire(), "Je sauve le jeu numéro 4 ?\rNON = Bouton GAUCHE   OUI = Bouton DROIT");
  EXPECT_EQ(p.session().question_en_cours, 1);
  // A single 200 ms wait while the chosen digit blinks; it is visible again afterwards.
  EXPECT_EQ(p.h.attentes, std::vector<int>{200});  // the blink
  EXPECT_TRUE(b.c("sauver_jeu", 3).visible);
  EXPECT_EQ(p.h.sons.back(), "cc2");
  // While the question is open the cursor is hidden and held inside the 47×42 digit at (425, 98).
  EXPECT_LT(p.h.compteur_curseur, 0);
  EXPECT_EQ(p.h.confinement, (Rect{425, 98, 47, 42}));
  EXPECT_FALSE(emplacement_occupe(p.jeu, 3));
  // The answering right click saves, turns both digits of slot 4 red and makes its load digit
  // active, labelled "4".
  b.presser("sauver_jeu", 3, DROIT);
  EXPECT_TRUE(fs::exists(p.jeu.datas2() / "3.sav"));
  EXPECT_EQ(b.c("sauver_jeu", 3).couleur, ROUGE);
  EXPECT_EQ(b.c("charger_jeu", 3).couleur, ROUGE);
  EXPECT_EQ(b.c("charger_jeu", 3).texte, "4");
  EXPECT_TRUE(b.c("charger_jeu", 3).actif);
  EXPECT_EQ(b.c("sauver_jeu", 2).couleur, BLEU);
  EXPECT_EQ(b.commentaire(), "Le jeu numéro 4 est sauvé.\rOn fait quoi maintenant ?");
  EXPECT_EQ(p.h.sons.back()[0], 'm');
  EXPECT_EQ(p.session().question_en_cours, 0);
  // Answering shows the cursor again and releases it back to the whole window.
  EXPECT_GE(p.h.compteur_curseur, 0);
  EXPECT_EQ(p.h.confinement, (Rect{0, 0, 600, 400}));
  EXPECT_TRUE(b.f->visible);
}

TEST(BoiteOutils, GaucheAnnuleLesAutresBoutonsConfirment) {
  struct Cas {
    int bouton;
    bool sauve;
  };
  // Both right and middle buttons mean yes; only the left button cancels.
  for (const Cas c : {Cas{GAUCHE, false}, Cas{DROIT, true}, Cas{MILIEU, true}}) {
    Partie p;
    Boite b(p);
    b.ouvrir();
    b.deux_fois("sauver_jeu", 1, c.bouton);
    EXPECT_EQ(emplacement_occupe(p.jeu, 1), c.sauve) << c.bouton;
    EXPECT_EQ(p.session().question_en_cours, 0);
    EXPECT_GE(p.h.compteur_curseur, 0);
    if (!c.sauve) {
      EXPECT_EQ(b.commentaire(),
                "Bon, je ne sauve donc pas ce jeu. Tu connais l'expression : avoir de la suite dans les idées ?");
      EXPECT_EQ(p.h.sons.back()[0], 'f');
      // A cancelled save leaves the slot blue.
      EXPECT_EQ(b.c("sauver_jeu", 1).couleur, BLEU);
    }
  }
  for (const int bouton : {GAUCHE, MILIEU}) {
    Partie p;
    ASSERT_TRUE(ecrire_sauvegarde(p.jeu, 4));
    Boite b(p);
    b.ouvrir();
    // The same rule holds for loading: a confirmed load closes the box, a cancelled one leaves it
    // open with CHARGER_ANNULE.
    b.presser("charger_jeu", 4, GAUCHE);
    EXPECT_EQ(b.commentaire(), "Je recharge le jeu numéro 5 ?\rNON = Bouton GAUCHE   OUI = Bouton DROIT");
    b.presser("charger_jeu", 4, bouton);
    EXPECT_EQ(b.f->visible, bouton == GAUCHE) << bouton;
    if (bouton == GAUCHE) {
      EXPECT_EQ(b.commentaire(), CHARGER_ANNULE);
    }
  }
}

TEST(BoiteOutils, ChargerRetrouveLaPartie) {
  Partie p;
  Sauvegarde s = exemple();
  s.salle = 2;
  s.score = Pieces::entieres(50);
  s.appliquer(p.etat());
  ASSERT_TRUE(ecrire_sauvegarde(p.jeu, 1));
  // The player goes on, then changes their mind.
  Sauvegarde::de(Etat{}).appliquer(p.etat());
  p.etat().salle = 1;
  p.jeu.entrer_salle();
  Boite b(p);
  b.ouvrir();
  b.deux_fois("charger_jeu", 1, DROIT);
  // A successful load closes the box and enters the saved room.
  EXPECT_FALSE(b.f->visible);
  EXPECT_EQ(Sauvegarde::de(p.etat()), s);
  EXPECT_EQ(p.dernier_texte(), 698);  // the cellar's entry text
  EXPECT_EQ(p.jeu.label_score->texte, "50");
  // Entering the cellar replaces the zones instead of adding them to the old ones.
  EXPECT_EQ(p.session().nb_zones, 35);  // the cellar's zones, none of the garden's left
  // retour_fenetre is back to 0 once the box has closed after the load.
  EXPECT_EQ(p.session().retour_fenetre, 0);
  EXPECT_NE(p.h.titres.back(), "La Boîte à Outils Maudite de Vorgal");
  EXPECT_EQ(p.session().question_en_cours, 0);
  EXPECT_GE(p.h.compteur_curseur, 0);
}

// A game loaded in the bedroom is not greeted at the top of the stairs it never climbed.
TEST(BoiteOutils, ChargerDansLaChambreSansArriverParLEscalier) {
  Partie p;
  // Room 8 is saved directly, with no trip up the stairs.
  p.etat().salle = 8;
  ASSERT_TRUE(ecrire_sauvegarde(p.jeu, 2));
  p.etat().salle = 1;
  p.jeu.entrer_salle();
  Boite b(p);
  b.ouvrir();
  b.deux_fois("charger_jeu", 2, DROIT);
  EXPECT_EQ(p.etat().salle, 8);
  // The load shows text 437, not a greeting for arriving by the stairs.
  EXPECT_EQ(p.dernier_texte(), 437);
}

TEST(BoiteOutils, ChargerUnFichierTrafique) {
  Partie p;
  Sauvegarde s = exemple();
  s.score = Pieces::entieres(30);
  s.appliquer(p.etat());
  ASSERT_TRUE(ecrire_sauvegarde(p.jeu, 0));
  auto l = lignes(lire(p.jeu.datas2() / "0.sav"));
  // 30 coins give 777 + 90 = 867; raising only the first copy by 300 to 1077 claims 130 coins,
  // which the control copy contradicts.
  l[1] = " 1077 ";  // 100 more coins, on one copy only
  ecrire(p.jeu.datas2() / "0.sav", joindre(l));
  p.etat().score = Pieces::entieres(7);
  Boite b(p);
  b.ouvrir();
  b.deux_fois("charger_jeu", 0, DROIT);
  EXPECT_FALSE(b.f->visible);
  EXPECT_EQ(p.etat().salle, 3);
  EXPECT_EQ(p.dernier_texte(), 695);  // after the living room's entry text
  // An incoherent file still loads, but the score drops to 0 both in the state and on the score
  // label.
  EXPECT_EQ(p.etat().score, Pieces());
  EXPECT_EQ(p.jeu.label_score->texte, "0");
  // The flags are loaded as saved despite the tampered score.
  EXPECT_EQ(p.etat().drapeaux, s.drapeaux);
}

TEST(BoiteOutils, ChargerUnFichierMalformeNeToucheARien) {
  Partie p;
  p.etat().score = Pieces::entieres(12);
  p.etat().poches[1] = 4;
  const Sauvegarde avant = Sauvegarde::de(p.etat());
  // One line of text: refused by the reader.
  ecrire(p.jeu.datas2() / "2.sav", "pas une sauvegarde\r\n");
  Boite b(p);
  b.ouvrir();
  b.deux_fois("charger_jeu", 2, DROIT);
  // A refused load leaves the box open and the game unchanged.
  EXPECT_TRUE(b.f->visible);
  EXPECT_EQ(Sauvegarde::de(p.etat()), avant);
  // The player is told the file is damaged, not that they changed their mind.
  EXPECT_EQ(b.commentaire(),
            "Aïe ! Le jeu numéro 3 est abîmé, je n'arrive pas à le lire.\rTon jeu en cours, lui, n'a pas bougé d'un "
            "poil.");
  EXPECT_EQ(p.h.sons.back()[0], 'f');
  EXPECT_EQ(p.session().question_en_cours, 0);
  EXPECT_GE(p.h.compteur_curseur, 0);
}

TEST(BoiteOutils, SauvegardeImpossible) {
  // An empty slot under a datas2 that is a plain file, then a used slot on a full disk.
  for (const bool deja : {false, true}) {
    Partie p;
    if (deja) {
      ASSERT_TRUE(ecrire_sauvegarde(p.jeu, 2));
    }
    Boite b(p);
    b.ouvrir();
    if (!deja) {
      fs::remove_all(p.jeu.datas2());
      ecrire(p.jeu.datas2(), "pas un dossier");
    }
    const std::string ancien = deja ? lire(p.jeu.datas2() / "2.sav") : "";
    // A later second reseeds the writer, so a successful write would differ from ancien.
    p.h.horloge_ms += 3000;
    b.presser("sauver_jeu", 2, GAUCHE);
    {
      std::optional<DisquePlein> plein;
      // The full disk covers only the confirming press; the question press before it runs
      // normally.
      if (deja) plein.emplace();
      b.presser("sauver_jeu", 2, DROIT);
    }
    // The slot keeps the colour and load state it had before the attempt.
    const Pixel couleur = deja ? ROUGE : BLEU;
    EXPECT_EQ(b.c("sauver_jeu", 2).couleur, couleur);
    EXPECT_EQ(b.c("charger_jeu", 2).couleur, couleur);
    EXPECT_EQ(b.c("charger_jeu", 2).actif, deja);
    // The message names the slot as the player sees it (3), and never claims a save.
    EXPECT_NE(b.commentaire().find("pas pu sauver le jeu numéro 3"), std::string::npos) << b.commentaire();
    EXPECT_EQ(b.commentaire().find("est sauvé"), std::string::npos);
    EXPECT_EQ(p.h.sons.back()[0], 'f');
    if (deja) {
      EXPECT_EQ(lire(p.jeu.datas2() / "2.sav"), ancien);
    }
  }
}

TEST(BoiteOutils, ContinuerNeDemandeRien) {
  Partie p;
  const std::string titre_salle = p.h.titres.back();
  Boite b(p);
  b.ouvrir();
  b.presser("continuer", -1, GAUCHE);
  EXPECT_FALSE(b.f->visible);
  EXPECT_EQ(p.h.titres.back(), titre_salle);
  // 694 is still the last text: the room was not entered again.
  EXPECT_EQ(p.dernier_texte(), 694);  // the room was not entered again
  EXPECT_EQ(p.session().retour_fenetre, 0);
  EXPECT_EQ(p.session().question_en_cours, 0);
  // Closing releases the cursor entirely instead of confining it to the window.
  EXPECT_FALSE(p.h.confinement.has_value());
  EXPECT_GE(p.h.compteur_curseur, 0);
  // Continue plays the same sound as a question, without asking one.
  EXPECT_NE(std::find(p.h.sons.begin(), p.h.sons.end(), "cc2"), p.h.sons.end());
}

TEST(BoiteOutils, JeuTermineRefuseSauverEtContinuer) {
  Partie p;
  p.session().jeu_termine = 1;
  Boite b(p);
  b.ouvrir();
  // When the game is over, a save is refused at once, with no question.
  b.presser("sauver_jeu", 0, DROIT);
  EXPECT_EQ(
      b.commentaire(),
      "Le jeu est terminé. Tu ne peux pas sauver à présent !\rTu peux uniquement charger l'une de tes sauvegardes "
      "ou sortir.");
  EXPECT_EQ(p.session().question_en_cours, 0);
  // A second press does not turn into an answer, since no question is open.
  b.presser("sauver_jeu", 0, DROIT);
  EXPECT_FALSE(emplacement_occupe(p.jeu, 0));
  // Continue is refused too and the box stays open; only loading or quitting remain.
  b.presser("continuer", -1, GAUCHE);
  EXPECT_TRUE(b.f->visible);
  EXPECT_EQ(b.commentaire(), "Le jeu est terminé ! Tu peux uniquement charger l'une de tes sauvegardes ou sortir.");
  EXPECT_EQ(p.h.sons.back()[0], 'f');
}

TEST(BoiteOutils, QuitterDemandeToujours) {
  Partie p;
  // The screen size kept in the session, restored on quit.
  p.session().largeur_ecran = 1024;
  p.session().hauteur_ecran = 768;
  Boite b(p);
  b.ouvrir();
  // Quit always asks first, whatever button opens the question.
  b.presser("fin", -1, DROIT);
  EXPECT_EQ(b.commentaire(), "Tu tiens vraiment à nous quitter ?\rNON = Bouton GAUCHE  OUI = Bouton DROIT");
  EXPECT_EQ(p.h.sons.back(), "s");
  EXPECT_LT(p.h.compteur_curseur, 0);
  // The cursor is held in the 197×32 quit button at (350, 280).
  EXPECT_EQ(p.h.confinement, (Rect{350, 280, 197, 32}));
  b.presser("fin", -1, GAUCHE);
  EXPECT_EQ(b.commentaire(), "Ouf, j'ai eu peur de me retrouver tout seul ici !\rC'est sympa de rester avec moi.");
  EXPECT_EQ(p.h.sons.back(), "r2");
  EXPECT_GE(p.h.compteur_curseur, 0);
  EXPECT_TRUE(b.f->visible);
  // A middle click on the idle button asks again instead of answering.
  b.presser("fin", -1, MILIEU);
  EXPECT_EQ(p.session().question_en_cours, 1);
  // A right click answering the open question.
  p.presser(b.c("fin"), DROIT, b.f);
  try {
    // Quitting ends the loop by throwing FinDuProgramme with exit code 0.
    p.jouer();
    ADD_FAILURE() << "the game went on";
  } catch (const FinDuProgramme& fin) {
    EXPECT_EQ(fin.code, 0);
  }
  EXPECT_EQ(p.h.sons.back(), "<stop>");
  // The screen mode is set back to the session's 1024×768 before exit.
  EXPECT_EQ(p.h.modes.back(), (std::pair<int, int>{1024, 768}));
  EXPECT_FALSE(b.f->visible);
}

TEST(BoiteOutils, DemandeDeFermetureOuvreLaBoite) {
  Partie p;
  const std::string titre_salle = p.h.titres.back();
  // A close request from the system opens the toolbox instead of quitting.
  p.h.demander_fermeture();
  p.jouer();
  Fenetre* f = p.jeu.bureau().active();
  ASSERT_EQ(f->nom, "chargement");
  // A second request while it is open changes nothing: the game's caption still comes back.
  p.h.demander_fermeture();
  p.jouer();
  // The second request leaves the saved room title alone, so the toolbox's title is never saved as
  // the room's.
  EXPECT_EQ(p.session().titre_fenetre, titre_salle);
  p.presser(*f->trouver("continuer"), GAUCHE, f);
  p.jouer();
  // Continue puts back the room's title, not the toolbox's.
  EXPECT_EQ(p.h.titres.back(), titre_salle);
}

}  // namespace
}  // namespace vorgal::test
