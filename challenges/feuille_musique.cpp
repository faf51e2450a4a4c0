/*
 * Runs the music-notes challenge: a word is shown with three dashes in place of a note name, and
 * the player clicks one of seven note areas over a staff. nouveau_mot reads the item for the
 * current question count. cliquer_note puts the clicked note in place of the dashes, then checks
 * it against the expected note and, failing that, against the list of other real words; it updates
 * the score, blinks the result and advances the count. encore starts the next word, and retour
 * shows the board window again.
 */
#include "challenges/feuille_musique.h"

#include <cctype>

namespace vorgal {

namespace {
// The click area of each note over the staff, window pixels.
constexpr std::array<Rect, 7> AIRES{{{164, 146, 43, 88},
                                     {207, 145, 37, 80},
                                     {244, 135, 38, 86},
                                     {282, 128, 38, 83},
                                     {320, 122, 37, 85},
                                     {357, 114, 40, 94},
                                     {397, 107, 40, 102}}};

// An index outside 0..6 gives an empty name instead of reading past NOTES; nom_note(4) is "SOL".
std::string nom_note(int n) { return n >= 0 && n < 7 ? FeuilleMusique::NOTES[static_cast<std::size_t>(n)] : ""; }
}  // namespace

FeuilleMusique::FeuilleMusique(Jeu& j, Fenetre& feuille) : j_(j), feuille_(feuille) {
  using namespace epreuves;
  Fenetre& f = fenetre;
  titre = &f.ajouter("titre", -1, Genre::image, {208, 19, 184, 32});
  commentaire = &label(f, "commentaire", -1, {21, 64, 559, 53}, BLEU, {8.25, true});
  image1 = &f.ajouter("Image1", -1, Genre::image, {163, 111, 274, 122});
  // Note k takes its click area from AIRES[k] and its caption from NOTES[k], so index 0 is DO and
  // 6 is SI.
  for (int k = 0; k < 7; ++k) {
    note[k] = &f.ajouter("note", k, Genre::image, AIRES[static_cast<std::size_t>(k)]);
    note[k]->sur_clic = [this, k] { cliquer_note(k); };
  }
  mot_note = &label(f, "mot_note", -1, {221, 253, 158, 30}, NOIR, {14, true});
  label_indice = &label(f, "label_indice", -1, {23, 296, 555, 33}, BLEU, {9.75, true});
  encore_musique = &f.ajouter("encore_musique", -1, Genre::image, {56, 346, 104, 34});
  // The replay button shows only after an answer.
  encore_musique->visible = false;
  label_score = &label(f, "label_score", -1, {244, 346, 112, 33}, NOIR, {18, true});
  fin_musique = &f.ajouter("fin_musique", -1, Genre::image, {422, 346, 122, 32});

  f.sur_charger = [this] {
    habiller(j_, fenetre);
    poser_image(*titre, j_.planches().charger("ep2"));
    poser_image(*image1, j_.planches().charger("portee"));
    poser_image(*encore_musique, j_.image_encore);
    poser_image(*fin_musique, j_.image_fin);
    mots_ = lire_liste(j_.plateforme().dossier() / "mots_musique.txt");
    autres_ = lire_liste(j_.plateforme().dossier() / "autres_mots.txt");
  };
  f.sur_activer = [this] { activer(); };
  encore_musique->sur_clic = [this] { encore(); };
  fin_musique->sur_clic = [this] { retour(); };
}

void FeuilleMusique::activer() {
  j_.titre("La Musique des Mots...");
  encore_musique->visible = false;
  activer_notes(true);
  mot_note->couleur = NOIR;
  label_score->texte = j_.etat().score.texte();
  nouveau_mot();
}

// Called with false as soon as a note is clicked, and with true when a new word is set.
void FeuilleMusique::activer_notes(bool oui) {
  for (int k = 0; k < 7; ++k) {
    note[k]->actif = oui;
    note[k]->texte = NOTES[static_cast<std::size_t>(k)];
  }
}

void FeuilleMusique::nouveau_mot() {
  j_.son().variante("m");
  // Four fields are read: the masked word, the digit of the right note, the full word and the
  // hint.
  const auto parts = epreuves::couper(epreuves::item(mots_, j_.etat().questions_epreuves[2]), 3);
  mot_masque = parts[0];
  // The note index is the first character of the second field; an empty or non-digit field gives 0
  // (DO), and "5" gives LA.
  const char c = parts[1].empty() ? '0' : parts[1][0];
  note_juste = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : 0;
  mot_entier = parts[2];
  indice = parts[3];
  commentaire->texte =
      "La partie remplacée par les 3 tirets dans le mot ci-dessous correspond à une note de musique.\rMais ... "
      "laquelle d'après toi ?";
  mot_note->texte = mot_masque;
  label_indice->texte = "Je vais quand même t'aider un peu avec un petit indice :\r" + indice;
  label_indice->visible = true;
  j_.bureau().repeindre();
}

void FeuilleMusique::cliquer_note(int k) {
  activer_notes(false);
  label_indice->visible = false;
  Etat& e = j_.etat();
  std::string essai = mot_masque;
  // Only the first "---" is replaced, and a word without dashes stays as it is. For example,
  // "---MINO" with k = 0 becomes "DOMINO".
  if (const auto pos = essai.find("---"); pos != std::string::npos) essai.replace(pos, 3, nom_note(k));
  // What blinks: the attempt in red, then the word in blue, four times.
  Pixel couleur_essai = ROUGE;
  std::string fin = mot_entier;
  // The index comparison comes first, so the expected note is right whatever the attempt spells.
  if (k == note_juste) {
    j_.son().variante("r");
    mot_note->couleur = BLEU;
    mot_note->texte = mot_entier;
    e.score += bourse::GAIN_MUSIQUE;
    label_score->texte = e.score.texte();
    commentaire->texte = " Bravo ! En rajoutant la note " + nom_note(k) + " on obtient le mot " + mot_entier +
                         " !\rTu gagnes 3 pièces !";
    essai = mot_entier;  // the note RE stands for RÉ as well (RÉCRÉATION)
  } else if (const auto autre = epreuves::autre_mot(autres_, essai)) {
    // Another real word: right too, and said so; it blinks in place of the hint's word.
    j_.son().variante("r");
    e.score += bourse::GAIN_MUSIQUE;
    label_score->texte = e.score.texte();
    commentaire->texte = std::string(autre->rare ? " D'accord ! " : " Bravo ! ") + "En rajoutant la note " +
                         nom_note(k) + " on obtient " + autre->ecrit +
                         (autre->rare ? ", un vrai mot, même s'il est rare." : ", un vrai mot, bien vu !") +
                         "\rMon indice, lui, pensait à " + mot_entier + ". Tu gagnes 3 pièces !";
    // Both blink phases then show the other word, with the attempt phase in black instead of red.
    essai = fin = autre->ecrit;
    couleur_essai = NOIR;
  } else {
    j_.son().variante("f");
    commentaire->texte = " Désolé mais tu n'as pas l'oreille musicale !\rC'est la note " + nom_note(note_juste) +
                         " qu'il faut ajouter pour obtenir " + mot_entier + ".";
    // A wrong note costs one piece only when the score is above an empty purse, so an empty purse
    // loses nothing.
    if (e.score > Pieces()) {
      e.score -= 1;
      label_score->texte = e.score.texte();
      commentaire->texte += "\rTu perds une pièce !";
    }
  }
  j_.curseur().cacher();
  // Four cycles of 200 ms each way, about 1.6 s in all, with the cursor hidden; the word ends in
  // blue.
  for (int i = 0; i < 4; ++i) {
    mot_note->couleur = couleur_essai;
    mot_note->texte = essai;
    j_.bureau().repeindre();
    j_.attendre(200);
    mot_note->couleur = BLEU;
    mot_note->texte = fin;
    j_.bureau().repeindre();
    j_.attendre(200);
  }
  j_.curseur().montrer();
  encore_musique->visible = true;
  // The question count moves on after every answer, right or wrong, so the next nouveau_mot reads
  // the next item.
  ++e.questions_epreuves[2];
  j_.bureau().repeindre();
}

// The cursor stays hidden while the notes and the word are reset.
void FeuilleMusique::encore() {
  j_.curseur().cacher();
  encore_musique->visible = false;
  mot_note->couleur = NOIR;
  activer_notes(true);
  nouveau_mot();
  j_.curseur().montrer();
}

void FeuilleMusique::retour() {
  j_.son().clic();
  j_.bureau().montrer(feuille_);
  j_.bureau().cacher(fenetre);
}

}  // namespace vorgal
