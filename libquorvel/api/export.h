#pragma once

// Everything in the library is hidden unless marked: the program sees exactly these names.
#define QUORVEL_API __attribute__((visibility("default")))

#ifdef __cplusplus
#define QUORVEL_EXTERN_C extern "C"
#define QUORVEL_NOEXCEPT noexcept
#else
#define QUORVEL_EXTERN_C
#define QUORVEL_NOEXCEPT
#endif
