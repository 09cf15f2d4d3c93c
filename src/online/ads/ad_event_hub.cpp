/*
 * Names an adapter's key after the AdNetworkKind that GetKind returns.
 */
#include "online/ads/ad_event_hub.h"

#include "platform/core/enum_names.h"

VELTRANE_COMPONENT(AdEventHub);

std::string AdEventHub::GetKey() const { return std::string(NameOfEnum(GetKind())); }
