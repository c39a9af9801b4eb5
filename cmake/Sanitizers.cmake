# AddressSanitizer + UndefinedBehaviorSanitizer with no recovery: any report fails the run.
option(SWISHLINE_SANITIZE "Build with ASan and UBSan" OFF)
if(SWISHLINE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()
