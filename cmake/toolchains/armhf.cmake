# 32-bit ARM with hardware floating point, as older phones.
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(DRUSE_TRIPLET arm-linux-gnueabihf)
set(DRUSE_QEMU_NAME arm)
set(DRUSE_DEBIAN_ARCH armhf)
include(${CMAKE_CURRENT_LIST_DIR}/debian-multiarch.cmake)
# GCC notes at every call that passes a vector of doubles that the calling convention changed
# in GCC 7.1; everything here is built by one compiler, so the notes say nothing.
set(CMAKE_CXX_FLAGS_INIT "-Wno-psabi")
