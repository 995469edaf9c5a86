# 64-bit ARM, as most phones.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(DRUSE_TRIPLET aarch64-linux-gnu)
set(DRUSE_QEMU_NAME aarch64)
set(DRUSE_DEBIAN_ARCH arm64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-multiarch.cmake)
