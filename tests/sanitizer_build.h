#pragma once

// QUORVEL_ADDRESS_SANITIZER is 1 in a build checked by the address sanitizer: gcc announces it
// with a macro of its own, clang only through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define QUORVEL_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORVEL_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef QUORVEL_ADDRESS_SANITIZER
#define QUORVEL_ADDRESS_SANITIZER 0
#endif
