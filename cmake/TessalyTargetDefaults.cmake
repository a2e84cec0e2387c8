# What every target of ours gets, and nothing else's: warnings (as errors when
# TESSALY_WARNINGS_AS_ERRORS is on), the sanitizers when TESSALY_SANITIZE is on.
function(tessaly_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -pedantic)
  if(TESSALY_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(TESSALY_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()
