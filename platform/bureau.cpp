#include "platform/bureau.h"

#include <algorithm>
#include <utility>

namespace vorgal {

Bureau::Bureau(Plateforme& p) : p_(p), cadre_(LARGEUR_CANEVAS, HAUTEUR_CANEVAS, NOIR) {}

void Bureau::montrer(Fenetre& f) {
  if (!f.charge) {
    f.charge = true;
    if (f.sur_charger) f.sur_charger();
  }
  f.visible = true;
  std::erase(pile_, &f);
  pile_.push_back(&f);
  activations_.push_back(&f);
  repeindre();
}

void Bureau::cacher(Fenetre& f) {
  f.visible = false;
  const bool etait_active = active() == &f;
  std::erase(pile_, &f);
  std::erase(activations_, &f);
  if (etait_active && active()) activations_.push_back(active());
  if (appuye_fenetre_ == &f) oublier_geste();
  repeindre();
}

Fenetre* Bureau::active() { return pile_.empty() ? nullptr : pile_.back(); }

bool Bureau::activations_en_attente() {
  if (activations_.empty()) return false;
  Fenetre* f = activations_.front();
  activations_.pop_front();
  if (f->visible && f->sur_activer) f->sur_activer();
  return true;
}

void Bureau::presenter() {
  if (!p_.regarde()) return;
  if (avant_present) avant_present();
  for (Fenetre* f : pile_)
    if (f->visible) f->composer(cadre_, polices_);
  p_.presenter(cadre_);
  dernier_present_ = p_.millisecondes();
  presente_ = true;
  en_retard_ = false;
}

void Bureau::repeindre() {
  constexpr std::uint64_t FUSION_MS = 8;
  if (presente_ && p_.millisecondes() - dernier_present_ < FUSION_MS) {
    en_retard_ = true;
    return;
  }
  presenter();
}

void Bureau::vider() {
  if (en_retard_) presenter();
}

void Bureau::attendre(int ms, Appuis appuis) {
  // The frame shown during the wait counts in the wait.
  const std::uint64_t debut = p_.millisecondes();
  presenter();
  const auto passe = static_cast<int>(p_.millisecondes() - debut);
  p_.attendre(std::max(0, ms - passe));
  if (appuis == Appuis::perdus) perdre_appuis_depuis(debut);
}

namespace {
bool bouton(const Evenement& e) { return e.type == Evenement::Type::appui || e.type == Evenement::Type::relache; }
}  // namespace

// A press queued during a pause would act once the scene is over, on whatever lies under the
// hidden pointer then: it goes, with its release. The rest of the input keeps its order.
void Bureau::perdre_appuis_depuis(std::uint64_t debut) {
  while (auto e = p_.prochain(false)) {
    if (bouton(*e) && e->temps > debut) {
      if (e->bouton == GAUCHE) oublier_geste();
      continue;
    }
    gardes_.push_back(*e);
  }
}

// The left button's press and release no longer make a click.
void Bureau::oublier_geste() {
  appuye_ = nullptr;
  appuye_fenetre_ = nullptr;
  appui_fond_ = false;
}

Evenement Bureau::attendre_un_appui(Fenetre& f) {
  // Only a press made from now on goes on: the queued ones came before the scene asked.
  perdre_appuis_depuis(0);
  std::erase_if(gardes_, bouton);
  oublier_geste();
  std::deque<Evenement> fermetures;
  Evenement appui;
  // Nested waits give the outer one back, even when a wait ends by an exception (the program's end).
  struct Attente {
    Fenetre*& qui;
    Fenetre* avant;
    ~Attente() { qui = avant; }
  } attente{attend_un_appui_, std::exchange(attend_un_appui_, &f)};
  for (;;) {
    if (activations_en_attente()) continue;
    presenter();
    auto e = suivant(true);
    if (!e) continue;
    if (e->type == Evenement::Type::fermer) {
      fermetures.push_back(*e);
      continue;
    }
    const bool atteint = !confinement_ || confinement_->contient(e->x, e->y);
    if (e->type == Evenement::Type::appui && active() == &f && f.r.contient(e->x, e->y) && atteint) {
      // Its release, over whatever control, must not click it.
      oublier_geste();
      appui = *e;
      break;
    }
    distribuer(*e);
  }
  gardes_.insert(gardes_.begin(), fermetures.begin(), fermetures.end());
  return appui;
}

void Bureau::injecter(std::initializer_list<Evenement> entrees) {
  gardes_.insert(gardes_.begin(), entrees.begin(), entrees.end());
}

void Bureau::confiner(const std::optional<Rect>& r) {
  confinement_ = r;
  p_.confiner(r);
}

void Bureau::oublier_entrees() {
  const auto entree = [](const Evenement& e) { return e.type != Evenement::Type::fermer; };
  std::erase_if(gardes_, entree);
  while (auto e = p_.prochain(false))
    if (!entree(*e)) gardes_.push_back(*e);
  oublier_geste();
}

std::optional<Evenement> Bureau::suivant(bool bloquer) {
  if (gardes_.empty()) return p_.prochain(bloquer);
  const Evenement e = gardes_.front();
  gardes_.pop_front();
  return e;
}

void Bureau::laisser_passer() {
  bool change = false;
  for (;;) {
    if (activations_en_attente()) {
      change = true;
      continue;
    }
    auto e = suivant(false);
    if (!e) break;
    distribuer(*e);
    change = true;
  }
  if (change) repeindre();
  vider();
}

void Bureau::attendre_que(const std::function<bool()>& cond, const std::function<void()>& au_repos) {
  while (!cond()) {
    if (activations_en_attente()) continue;
    presenter();
    if (au_repos) au_repos();
    auto e = suivant(true);
    if (e) distribuer(*e);
  }
}

void Bureau::distribuer(const Evenement& e) {
  Fenetre* f = active();
  if (!f) return;
  if (filtre && filtre(e)) return;
  f = active();  // the filter may have changed the windows
  if (!f) return;
  const int x = e.x - f->r.x, y = e.y - f->r.y;
  switch (e.type) {
    case Evenement::Type::fermer:
      // The close button belongs to the main window, the bottom one.
      if (!pile_.empty() && pile_.front()->sur_fermer) pile_.front()->sur_fermer();
      break;
    case Evenement::Type::mouvement:
      if (f->sur_mouvement) f->sur_mouvement(x, y);
      break;
    case Evenement::Type::touche_relachee:
      if (f->sur_touche_relachee) f->sur_touche_relachee(e);
      break;
    case Evenement::Type::touche: {
      if (f->sur_touche) f->sur_touche(e);
      break;
    }
    case Evenement::Type::appui: {
      if (!f->r.contient(e.x, e.y)) break;
      if (confinement_ && !confinement_->contient(e.x, e.y)) break;
      Controle* c = f->sous(x, y);
      if (e.bouton == GAUCHE) {
        appuye_ = c;
        appuye_fenetre_ = f;
        appui_fond_ = (c == nullptr);
      }
      if (c) {
        if (c->sur_appui) {
          const Rect re = c->ecran();
          c->sur_appui({e.bouton, x - re.x, y - re.y});
        }
      } else if (f->sur_appui_fond) {
        f->sur_appui_fond({e.bouton, x, y});
      }
      break;
    }
    case Evenement::Type::relache: {
      if (e.bouton != GAUCHE || appuye_fenetre_ != f) break;
      Controle* avant = appuye_;
      const bool fond = appui_fond_;
      appuye_ = nullptr;
      appuye_fenetre_ = nullptr;
      appui_fond_ = false;
      Controle* c = f->r.contient(e.x, e.y) ? f->sous(x, y) : nullptr;
      // The control may have gone while the button was down (a room change).
      const bool existe =
          std::any_of(f->controles().begin(), f->controles().end(), [&](const auto& p) { return p.get() == avant; });
      if (avant && c == avant && existe && avant->sur_clic)
        avant->sur_clic();
      else if (fond && !c && f->r.contient(e.x, e.y) && f->sur_clic_fond)
        f->sur_clic_fond();
      break;
    }
  }
}

}  // namespace vorgal
