/*
 * Decides whether the UI draw list of an earlier call can be used again. List compares a structure
 * stamp, then a byte record of the watched components' fields; when either differs, Rebuild walks
 * the canvases, refills the list and takes a new record. The stamp has to be checked first,
 * because `watched` holds plain component pointers that Record dereferences. The returned
 * reference is to a member that the next rebuild overwrites.
 */
#include "platform/ui/UiDrawCache.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace s30 {

const UiDrawList& UiDrawCache::List(const Engine& engine, const TextMeasurer& measurer) {
    const std::uint64_t now = StructureStamp(engine, measurer);
    if (valid && now == stamp) {
        // clear() keeps the capacity, so once the buffer has grown, an unchanged frame records
        // without allocating.
        scratch.clear();
        Record(scratch);
        // Bytes are compared, not numbers: a field going from 0.0 to -0.0 costs a rebuild.
        if (scratch == record) {
            return list;
        }
    }
    stamp = now;
    Rebuild(engine, measurer);
    return list;
}

// The measurer counts by its address, since the placing of multicoloured text depends on its
// widths. A change inside the same measurer object does not show in the stamp; Invalidate forces a
// rebuild then.
std::uint64_t UiDrawCache::StructureStamp(const Engine& engine, const TextMeasurer& measurer) const {
    // Each count only grows, so their sum changes whenever one does.
    return engine.LiveRevision<RectTransform>() + engine.LiveRevision<Canvas>() +
           engine.LiveRevision<CanvasGroup>() + engine.LiveRevision<Button>() + engine.LiveRevision<Image>() +
           engine.LiveRevision<RawImage>() + engine.LiveRevision<Text>() + engine.OrderEpoch() +
           std::uint64_t(reinterpret_cast<std::uintptr_t>(&measurer));
}

void UiDrawCache::Rebuild(const Engine& engine, const TextMeasurer& measurer) {
    ++buildCount;
    order = UiDrawOrder(engine);
    watched.clear();
    list.Clear();
    for (const UiVisit& visit : order) {
        AddUiVisit(visit, measurer, list);
        const GameObject& o = *visit.object;
        for (const auto& c : o.Components()) {
            const Component& component = *c;
            const std::type_info& type = typeid(component);
            const auto watch = [&](Kind kind) { watched.push_back({kind, &component}); };
            // The match is on the exact type, and the casts in Record rely on the kind chosen
            // here. A subclass of a listed type is not watched, so a new kind of drawn component
            // needs a branch here and a case in Record.
            if (type == typeid(RectTransform)) {
                watch(Kind::Rect);
            } else if (type == typeid(Canvas)) {
                watch(Kind::Canvas);
            } else if (type == typeid(CanvasGroup)) {
                watch(Kind::Group);
            } else if (type == typeid(Button)) {
                watch(Kind::Button);
            } else if (type == typeid(Image)) {
                watch(Kind::Image);
            } else if (type == typeid(RawImage)) {
                watch(Kind::RawImage);
            } else if (type == typeid(Text)) {
                watch(Kind::Text);
            }
        }
    }
    // Taken once `watched` is complete. Record writes both this and the later scratch copy, so
    // unchanged fields give identical bytes.
    record.clear();
    Record(record);
    valid = true;
}

void UiDrawCache::Record(std::vector<std::uint8_t>& out) const {
    const auto graphic = [&out](const Graphic& g) {
        Put(out, g.colour);
        Put(out, g.alpha());
    };
    for (const Watched& w : watched) {
        switch (w.kind) {
        case Kind::Rect: {
            const auto& r = static_cast<const RectTransform&>(*w.component);
            Put(out, r.anchorMin);
            Put(out, r.anchorMax);
            Put(out, r.pivot);
            Put(out, r.anchoredPosition);
            Put(out, r.sizeDelta);
            Put(out, r.fullScreen);
            // Only x and y are kept; a change to the z scale alone does not remake the list.
            Put(out, glm::vec2(r.gameObject().transform.localScale));
            break;
        }
        case Kind::Canvas: {
            const auto& c = static_cast<const Canvas&>(*w.component);
            Put(out, c.size());
            Put(out, c.safeInsets());
            Put(out, c.bannerHeight);
            Put(out, c.sortOrder);
            break;
        }
        case Kind::Group:
            Put(out, static_cast<const CanvasGroup&>(*w.component).alpha);
            break;
        case Kind::Button:
            // Records the resulting tint, not the state behind it, so a change of state that
            // leaves the tint alone costs no rebuild.
            Put(out, static_cast<const Button&>(*w.component).Tint());
            break;
        case Kind::Image: {
            const auto& image = static_cast<const Image&>(*w.component);
            graphic(image);
            Put(out, image.sprite);
            Put(out, image.rotationDegrees);
            break;
        }
        case Kind::RawImage: {
            const auto& raw = static_cast<const RawImage&>(*w.component);
            graphic(raw);
            Put(out, raw.texture);
            Put(out, raw.uvRect);
            break;
        }
        case Kind::Text: {
            const auto& text = static_cast<const Text&>(*w.component);
            graphic(text);
            Put(out, text.fontSize);
            Put(out, text.alignment);
            Put(out, text.richText);
            // The length goes before the characters, so the end of a text cannot be confused with
            // the fields recorded after it.
            Put(out, text.text.size());
            out.insert(out.end(), text.text.begin(), text.text.end());
            break;
        }
        }
    }
}

} // namespace s30
