# 32-bit ARM with hardware floating point, as older phones.
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(DRUSE_TRIPLET arm-linux-gnueabihf)
set(DRUSE_QEMU_NAME arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-multiarch.cmake)
