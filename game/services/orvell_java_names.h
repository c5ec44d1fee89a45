// The Java names the promotion bridge calls the native plug-in by: its
// classes, their static methods and field, and the callback interfaces the
// plug-in answers through. The desktop's simulated plug-in offers the same.
#pragma once

namespace game::orvell::java {

inline constexpr const char* WRAPPER_CLASS = "com.orvell.crosspromo.OrvellWrapper";
inline constexpr const char* HELPER_CLASS = "com.orvell.crosspromo.OrvellHelper";

inline constexpr const char* SHOW_PROMOTION = "ShowPromotion";
inline constexpr const char* OPEN_GDPR_WINDOW = "OpenOrvellGdprWindow";
inline constexpr const char* IS_COUNTRY_GDPR = "IsOrvellCountryGdpr";
inline constexpr const char* IS_GDPR_OPTIN = "IsOrvellGdprOptin";
inline constexpr const char* GET_CROSS_PROMO_URL = "GetCrossPromoURL";
inline constexpr const char* ERROR_CALLBACK_FIELD = "errorCallback";

inline constexpr const char* BOOL_RESULT_CALLBACK = "com.orvell.crosspromo.OrvellBoolResultCallback";
inline constexpr const char* INT_RESULT_CALLBACK = "com.orvell.crosspromo.OrvellIntResultCallback";
inline constexpr const char* ERROR_CALLBACK = "com.orvell.crosspromo.OrvellHelper$ErrorCallback";
inline constexpr const char* SIMPLE_CALLBACK = "com.orvell.crosspromo.OrvellSimpleCallback";

// The methods the plug-in calls on the proxies.
inline constexpr const char* ON_RESULT = "OnResult";
inline constexpr const char* ON_ERROR = "OnError";
inline constexpr const char* ON_CALLBACK = "OnCallback";

}  // namespace game::orvell::java
