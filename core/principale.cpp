#include <algorithm>

#include "core/jeu.h"

namespace vorgal {

namespace {
// A child of 8 reads some fourteen letters a second: a line may be left once it has been up that long.
constexpr int LECTURE_MS_PAR_LETTRE = 70, LECTURE_MIN_MS = 2000;

int lettres(const std::string& t) {
  return static_cast<int>(
      std::count_if(t.begin(), t.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

const char* const POCHE_VIDE =
    "Ben... tu vois bien que cette poche est vide ! T'es sûr que tout va bien ? Tu veux qu'on téléphone à ton "
    "vétérinaire ?";
}  // namespace

Jeu::Jeu(Plateforme& p, std::span<const ModuleSalle* const> salles)
    : p_(p), bureau_(p), salles_(salles), textes_(p.dossier()), planches_(p.dossier() / "datas1") {
  hasard_.semer(p_.graine());
  creer_intro();
  creer_fin();
  creer_principale();
  charger_reglages();
}

void Jeu::titre(const std::string& t) {
  titre_ = t;
  p_.titre(t);
}

void Jeu::afficher_texte(int n) { afficher_litteral(textes_.texte(n)); }

void Jeu::afficher_litteral(const std::string& t) {
  textes->texte = t;
  texte_depuis_ = p_.millisecondes();
  dire(t);
  bureau_.repeindre();
}

void Jeu::couleur_textes(Pixel c) { textes->couleur = c; }

void Jeu::remarque_rien() {
  afficher_texte(27 + hasard_.entier(7));
  session_.objet_en_main = 0;
}

void Jeu::creer_principale() {
  Fenetre& f = principale;
  Controle& zone0 = zones_.ajouter(0);
  zone0.sur_appui = [this, &zone0](const Appui& a) { clic_zone(zone0, a); };
  textes = &f.ajouter("textes", -1, Genre::label, {11, 406, 561, 41});
  textes->couleur = BLEU;
  label_score = &f.ajouter("label_score", -1, Genre::label, {19, 336, 111, 39});
  label_score->couleur = rgb(64, 64, 64);
  label_score->police = {24, true};
  label_score->sur_clic = [this] {
    couleur_textes(BLEU);
    // An object in hand goes back there without a word; empty hands learn what the counter counts.
    if (session_.objet_en_main == 0) afficher_texte(texte::COMPTEUR);
    ranger_objet();
  };
  // Behind the column's controls: a press that misses them learns what they are.
  colonne = &f.ajouter("colonne", -1, Genre::image, {544, 0, 56, 401});
  colonne->sur_clic = [this] { clic_colonne(); };
  sortie = &f.ajouter("sortie", -1, Genre::image, {549, 75, 43, 47});
  sortie->sur_appui = [this](const Appui& a) { appui_sortie(a); };
  disquette = &f.ajouter("disquette", -1, Genre::image, {548, 359, 34, 33});
  disquette->sur_clic = [this] { clic_disquette(); };
  sac = &f.ajouter("sac", -1, Genre::boite_image, {548, 139, 46, 50});
  sac->sur_clic = [this] {
    couleur_textes(BLEU);
    son_.clic();
    ranger_objet();
    afficher_litteral(
        "Voyons ce qu'il y a dans ton sac... N'oublie pas :\rClic GAUCHE : Utilisation de l'objet      Clic DROIT : "
        "Informations sur l'objet");
    ouvrir_sac();
  };
  inventaire = &f.ajouter("inventaire", -1, Genre::boite_image, {541, 0, 60, 400});
  inventaire->visible = false;
  // The pointer stays in the open bag: a press beside its pockets says how to use it.
  inventaire->sur_clic = [this] {
    couleur_textes(BLEU);
    afficher_texte(texte::SAC_OUVERT);
  };
  for (int i = 0; i < 7; ++i) {
    poche[i] = &f.ajouter("poche", i, Genre::boite_image, {12, 13 + 42 * i, 38, 39});
    poche[i]->parent = inventaire;
    poche[i]->sur_appui = [this, i](const Appui& a) { appui_poche(i, a); };
  }
  fermer_sac = &f.ajouter("fermer_sac", -1, Genre::boite_image, {7, 320, 49, 75});
  fermer_sac->parent = inventaire;
  fermer_sac->sur_clic = [this] {
    son_.clic();
    inventaire->visible = false;
    curseur_.liberer();
    afficher_litteral(
        "T'as rien trouvé d'intéressant dans le sac ? Il te faudrait dénicher les objets utiles dans ce monde. "
        "Faudrait aussi que tu te remues un peu plus intelligemment !");
  };

  // Over everything, and never in the way of a press.
  suite = &ajouter_signe(f, {340, 377, 200, 20});
  contours = &f.ajouter("contours", -1, Genre::image, {0, 0, 544, 401});
  contours->visible = contours->actif = false;
  niveau_son = &f.ajouter("niveau_son", -1, Genre::label, {8, 8, 170, 24});
  niveau_son->fond = rgb(40, 28, 10);
  niveau_son->couleur = BLANC;
  niveau_son->police = {11, true};
  niveau_son->visible = false;
  niveau_son->sur_clic = [this] { cacher_niveau(true); };
  f.sur_touche = [this](const Evenement& e) { touche_principale(e); };
  f.sur_touche_relachee = [this](const Evenement& e) { touche_relachee_principale(e); };
  f.sur_mouvement = [this](int, int) { cacher_niveau(false); };

  f.sur_charger = [this] { initialiser_partie(); };
  f.sur_activer = [this] {
    // A space bar let go over another window left the frames up.
    montrer_contours(false);
    couleur_textes(BLEU);
    hasard_.semer(static_cast<std::uint32_t>(hasard_.entier(10000)));
    curseur_.montrer();
    const bool arrivee = session_.retour_fenetre == 0;
    if (arrivee) entrer_salle();
    session_.retour_fenetre = 0;
    if (arrivee && secondaires.proposer_reprise) secondaires.proposer_reprise();
  };
  f.sur_fermer = [this] {
    // A secondary window, or a question waiting for its answer, holds the mouse away from the
    // close button. A toolbox opened then would take the board's caption for the game's, or
    // clear the pending question with its own, which share question_en_cours.
    if (bureau_.active() != &principale || session_.question_en_cours != 0) return;
    // The same toolbox as the save icon's, so the hand is emptied as that click does: a game
    // loaded from there would otherwise use an object its pockets do not hold.
    session_.objet_en_main = 0;
    if (secondaires.montrer_chargement) secondaires.montrer_chargement();
  };
  f.sur_clic_fond = [this] {
    couleur_textes(BLEU);
    session_.clic_recu = 1;
    son_.clic();
    if (session_.objet_en_main != 0) {
      afficher_texte(61 + hasard_.entier(5));
      son_.variante("rr");
    } else {
      // The filler is drawn all the same, so that the game's random draws stay as they were.
      const int bouche_trou = 27 + hasard_.entier(7);
      afficher_texte(offrir_un_indice(true) ? texte::OFFRE_D_INDICE : bouche_trou);
    }
    session_.objet_en_main = 0;
  };
}

void Jeu::clic_zone(Controle& z, const Appui& a) {
  session_.clic_recu = 1;
  couleur_textes(BLEU);
  const ModuleSalle* m = module(etat_.salle);
  if (!m || !m->clic_zone) return;
  m->clic_zone(*this, z.index, a.bouton, static_cast<float>(a.x), static_cast<float>(a.y));
  offrir_un_indice(false);  // counted here, offered on a press beside every zone
}

void Jeu::appui_sortie(const Appui& a) {
  couleur_textes(BLEU);
  ranger_objet();
  const ModuleSalle* retour = salle_de_retour();
  if (!retour) {
    afficher_texte(126);
    son_.variante("f");
    return;
  }
  curseur_.cacher();
  curseur_.confiner(*sortie, principale);
  if (session_.question_en_cours == 0) {
    animations_.fermer_porte(*sortie);
    afficher_litteral("Tu veux que nous retournions " + std::string(retour->ou) +
                      " ?\rOUI = Bouton Droit                   NON = Bouton Gauche");
    expliquer_le_doigt(principale);
    session_.question_en_cours = 1;
    return;
  }
  curseur_.liberer();
  session_.question_en_cours = 0;
  question_repondue();
  if (a.bouton != GAUCHE) {
    etat_.salle = static_cast<std::uint8_t>(retour->numero);
    zones_.effacer(0);
    zones_.supprimer();
    entrer_salle();
  } else {
    afficher_litteral(
        "Moi, tu sais, je suis à tes ordres, même si parfois je les trouve un peu... comment dire... spéciaux ! Tu "
        "veux rester ici ? Hé bien, on y reste !");
    animations_.ouvrir_porte(*sortie);
  }
  curseur_.montrer();
}

void Jeu::appui_poche(int i, const Appui& a) {
  son_.clic();
  const int o = etat_.poches.dans(static_cast<std::size_t>(i));
  if (a.bouton == DROIT) {
    if (o != 0)
      afficher_litteral(textes_.objet(o));
    else
      afficher_litteral(POCHE_VIDE);
  } else if (a.bouton == GAUCHE) {
    if (o == 0)
      afficher_litteral(POCHE_VIDE);
    else
      prendre_objet(o);
  }
}

void Jeu::rendre_la_main(Fenetre& f) {
  titre(session_.titre_fenetre);
  principale.visible = true;
  bureau_.cacher(f);
  curseur_.liberer();
  session_.retour_fenetre = 1;
}

void Jeu::clic_disquette() {
  couleur_textes(BLEU);
  curseur_.cacher();
  son_.jouer("cc2");
  disquette->image = planches_.cellule_objets({181, 0, 37, 33});
  bureau_.repeindre();
  ranger_objet();
  attendre(200);
  disquette->image.reset();
  bureau_.repeindre();
  attendre(200);
  if (secondaires.montrer_chargement)
    secondaires.montrer_chargement();
  else
    curseur_.montrer();  // no toolbox in this build: give the cursor back
}

void Jeu::clic_colonne() {
  couleur_textes(BLEU);
  son_.clic();
  ranger_objet();
  afficher_texte(texte::COLONNE);
}

// A small dark plaque, readable over any picture; the wait takes the press, not the plaque.
Controle& Jeu::ajouter_signe(Fenetre& f, Rect r) {
  Controle& c = f.ajouter("suite", -1, Genre::label, r);
  c.texte = textes_.texte(texte::SUITE);
  c.fond = rgb(40, 28, 10);
  c.couleur = rgb(255, 230, 150);
  c.police = {10, true};
  c.alignement = Alignement::centre;
  c.visible = c.actif = false;
  return c;
}

void Jeu::attendre_la_suite() { lire_puis_continuer(principale, *suite, textes->texte, texte_depuis_); }

void Jeu::lire_puis_continuer(Fenetre& f, Controle& signe, const std::string& ligne, std::uint64_t depuis) {
  const auto lecture = static_cast<std::uint64_t>(std::max(LECTURE_MIN_MS, LECTURE_MS_PAR_LETTRE * lettres(ligne)));
  const std::uint64_t maintenant = p_.millisecondes();
  if (maintenant < depuis + lecture) attendre(static_cast<int>(depuis + lecture - maintenant));
  signe.visible = true;
  f.devant(signe);
  bureau_.repeindre();
  bureau_.attendre_un_appui(f);
  signe.visible = false;
  bureau_.repeindre();
}

void Jeu::demarrer(bool avec_intro) {
  if (avec_intro) {
    bureau_.montrer(intro);
    return;
  }
  // Tests and replays start straight in the manor.
  bureau_.montrer(principale);
}

void Jeu::boucle() {
  bureau_.attendre_que([] { return false; },
                       [this] {
                         if (secondaires.apres_action) secondaires.apres_action();
                       });
}

}  // namespace vorgal
