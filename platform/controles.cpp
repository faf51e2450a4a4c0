/*
 * Controls hold rectangles relative to their parent and windows keep them in a vector ordered back
 * to front, so the vector's order is the paint order and its reverse the hit order. Hit-testing in
 * sous walks layer 1 first, then layer 0, each from the front, while composer paints layer 0, then
 * layer 1, each from the back, so picture boxes both cover and catch before other controls.
 * Caption text is rendered once and cached on the control until what it depends on changes.
 */
#include "platform/controles.h"

#include <algorithm>

namespace vorgal {

Rect Controle::ecran() const {
  // Offsets add up the parent chain: a parent at (10, 20) and a child at (5, 5) give (15, 25).
  if (!parent) return r;
  const Rect p = parent->ecran();
  return {p.x + r.x, p.y + r.y, r.w, r.h};
}

Controle& Fenetre::ajouter(const std::string& n, int index, Genre g, Rect rc) {
  controles_.push_back(std::make_unique<Controle>(n, index, g, rc));
  // Layer 1 puts picture boxes above every layer-0 control, both in sous and in composer.
  if (g == Genre::boite_image) controles_.back()->couche = 1;
  return *controles_.back();
}

void Fenetre::supprimer(const Controle& c) {
  // The control is destroyed with its unique_ptr, so any pointer still held to it dangles
  // afterwards.
  std::erase_if(controles_, [&](const auto& p) { return p.get() == &c; });
}

Controle* Fenetre::trouver(const std::string& n, int index) {
  for (auto& c : controles_)
    if (c->nom == n && c->index == index) return c.get();
  return nullptr;
}

void Fenetre::devant(const Controle& c) {
  auto it = std::find_if(controles_.begin(), controles_.end(), [&](const auto& p) { return p.get() == &c; });
  // Rotating moves the control to the end, the front, and leaves the others in their order.
  if (it != controles_.end()) std::rotate(it, it + 1, controles_.end());
}

void Fenetre::derriere(const Controle& c) {
  auto it = std::find_if(controles_.begin(), controles_.end(), [&](const auto& p) { return p.get() == &c; });
  if (it != controles_.end()) std::rotate(controles_.begin(), it, it + 1);
}

Controle* Fenetre::sous(int x, int y) {
  for (int couche = 1; couche >= 0; --couche)
    for (auto it = controles_.rbegin(); it != controles_.rend(); ++it) {
      Controle& c = **it;
      // Disabled, hidden and traverse controls are skipped, so a press falls through to whatever
      // lies below.
      if (c.couche == couche && c.montre() && c.actif && !c.traverse && c.ecran().contient(x, y)) return &c;
    }
  return nullptr;
}

void Fenetre::peindre(const Controle& c, Image& cadre, Polices& polices) {
  const Rect e = c.ecran();
  const int ox = r.x + e.x, oy = r.y + e.y;
  // Everything painted is clipped to the window's rectangle on the canvas.
  const Rect clip = intersection({ox, oy, e.w, e.h}, r);
  if (c.fond) cadre.remplir(clip, *c.fond);
  if (c.image && !c.image->vide()) {
    // A picture shows whole from the control's top-left corner, even where it is larger than
    // the control (an overlay bigger than its zone); presses still follow the control's size.
    const Image& im = *c.image;
    const Rect vue = intersection({ox, oy, im.largeur(), im.hauteur()}, r);
    if (!vue.vide()) melanger(im, {vue.x - ox, vue.y - oy, vue.w, vue.h}, cadre, vue.x, vue.y);
  }
  if (c.genre == Genre::label || c.genre == Genre::zone_texte) {
    Controle& m = const_cast<Controle&>(c);
    const Pixel coul = c.actif ? c.couleur : rgb(128, 128, 128);
    // The cache is rebuilt when text, colour, rectangle or font differ, or when its emptiness no
    // longer matches the size, as when a control grows from zero width.
    if (m.rendu_texte_ != c.texte || m.rendu_couleur_ != coul || !(m.rendu_r_ == e) || !(m.rendu_police_ == c.police) ||
        m.rendu_.vide() != (e.w <= 0 || e.h <= 0)) {
      m.rendu_ = polices.rendre(c.texte, c.police, coul, e.w, e.h, c.alignement);
      m.rendu_texte_ = c.texte;
      m.rendu_couleur_ = coul;
      m.rendu_r_ = e;
      m.rendu_police_ = c.police;
    }
    if (!clip.vide()) melanger(m.rendu_, {clip.x - ox, clip.y - oy, clip.w, clip.h}, cadre, clip.x, clip.y);
  }
}

void Fenetre::composer(Image& cadre, Polices& polices) {
  // A background smaller than the window, say 600 x 400 in a 600 x 450 window, leaves a band
  // filled with couleur_fond first.
  const bool couvre = fond && fond->largeur() >= r.w && fond->hauteur() >= r.h;
  if (!couvre) cadre.remplir(r, couleur_fond);
  if (fond) copier(*fond, {0, 0, r.w, r.h}, cadre, r.x, r.y);
  for (int couche = 0; couche <= 1; ++couche)
    for (const auto& c : controles_)
      if (c->couche == couche && c->montre()) peindre(*c, cadre, polices);
}

}  // namespace vorgal
