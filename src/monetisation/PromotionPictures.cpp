/*
 * Fetches promotion sprites from the asset registry, puts them on image widgets and works back
 * from the sprite on screen to a list entry. Sprite numbers start at 1, list entries at 0.
 */
#include "monetisation/PromotionPictures.h"

#include "platform/assets/AssetRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"

namespace s30::promotion {

const ImageData* LoadPicture(const Engine& engine, std::string_view prefix, int number) {
    AssetRegistry* assets = engine.Get<AssetRegistry>();
    if (!assets) {
        return nullptr;
    }
    return assets->Sprite(std::string(prefix) + std::to_string(number));
}

void ShowPicture(GameObject* object, const ImageData* picture) {
    Image* image = object ? object->GetComponent<Image>() : nullptr;
    if (image && picture) {
        image->sprite = picture;
    }
}

std::string PictureName(const GameObject& object) {
    const Image* image = object.GetComponent<Image>();
    return image ? image->SpriteName() : std::string();
}

// With wrapAt 3 and restart 0 the counter runs 1, 2, 3, 1. The restart value must itself be 0 to 3
// for the result to name a picture.
int NextPicture(int counter, int wrapAt, int restart) {
    if (counter == wrapAt || counter < 0 || counter >= kPictures) {
        counter = restart;
    }
    return counter + 1;
}

std::optional<int> EntryOf(std::string_view spriteName, bool withCards) {
    for (int n = 1; n <= kPictures; ++n) {
        const std::string number = std::to_string(n);
        if (spriteName == "Icon" + number || (withCards && spriteName == "Ad" + number)) {
            // "Ad3" gives 2 with cards and no entry without them.
            return n - 1;
        }
    }
    return std::nullopt;
}

} // namespace s30::promotion
