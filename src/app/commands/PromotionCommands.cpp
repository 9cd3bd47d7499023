// Console statics of the cross-promotion panels: the number of the promotion card shown last.
#include <string>

#include "app/AppContext.h"
#include "app/console/Console.h"
#include "monetisation/InGameAds.h"

namespace s30 {

void RegisterPromotionCommands(AppContext& c) {
    c.console.RegisterStatic("InGameAds.adId", [] { return std::to_string(InGameAds::adId); });
}

} // namespace s30
