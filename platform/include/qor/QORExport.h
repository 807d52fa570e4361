#pragma once

// The libraries are built with hidden visibility; these mark what each of them exports.
#define QOR_EXPORT __attribute__((visibility("default")))
#define QOR_PLATFORM_API QOR_EXPORT
#define QOR_DESKTOP_API QOR_EXPORT
#define QOR_VIS_API QOR_EXPORT
