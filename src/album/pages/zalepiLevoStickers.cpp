#include "album/pages/zalepiLevoStickers.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/Camera.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(zalepiLevoStickers);

void zalepiLevoStickers::OnEnable() {
  Camera* cam = kamera ? kamera : Camera::Main(engine());
  if (!izracunato_ && cam && engine().scenes().activeName() == "11. StickersAlbum") {
    // The left edge of the camera's picture: the bars of a pillarboxed screen are no part of it.
    const Rect r = cam->pixelRect();
    xPoz = cam->ScreenToWorldPoint({r.x, r.y, 0}).x;
    izracunato_ = true;
  }
  Vec3 p = transform().position();
  transform().setPosition({xPoz, p.y, p.z});
}

}  // namespace bamboo
