# Cross builds with Debian's cross compilers against the target's own packages installed
# beside the host's (multiarch: dpkg --add-architecture ARCH, then libsdl2-dev:ARCH and the
# rest). Included by a file per target that sets DRUSE_TRIPLET and CMAKE_SYSTEM_PROCESSOR.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${DRUSE_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${DRUSE_TRIPLET}-g++)
# The target's libraries and CMake packages live in /usr/lib/TRIPLET; this keeps the host's
# out of the search.
set(CMAKE_LIBRARY_ARCHITECTURE ${DRUSE_TRIPLET})
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/${DRUSE_TRIPLET}/pkgconfig:/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
# The tests start the built programs through the emulator; binfmt_misc cannot be relied on.
# The target's loader and libraries are installed at their usual places, so / is the sysroot.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-${DRUSE_QEMU_NAME} -L /)
